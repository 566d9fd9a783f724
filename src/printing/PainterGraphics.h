#pragma once

#include "printing/DeviceText.h"
#include "printing/Graphics.h"

#include <QPainter>

class QPaintDevice;

// The drawing operations over QPainter on a paint device with `scale` device pixels to the unit.
// Painting starts with the first thing drawn, so a context on which nothing is drawn leaves no
// trace on its device (no print job, no file).
class PainterGraphics : public Graphics
{
public:
    ~PainterGraphics() override;
    PainterGraphics(const PainterGraphics&) = delete;
    PainterGraphics& operator=(const PainterGraphics&) = delete;

    double TextAscent() override;
    double TextHeight() override;
    double StringWidth(const QString& text) override;
    double WidthWithin(const QString& text, int from, int to) override;
    double StringHeight(const QString& text, double wrapWidth) override;

    void DrawString(const QString& text, double x, double y, double wrapWidth = 0) override;
    void DrawLine(double x1, double y1, double x2, double y2) override;
    void DrawRect(double x, double y, double width, double height) override;
    void FillRect(double x, double y, double width, double height) override;
    void DrawRoundRect(double x, double y, double width, double height, double arcWidth,
                       double arcHeight) override;
    void FillRoundRect(double x, double y, double width, double height, double arcWidth,
                       double arcHeight) override;
    void SetClip(double x, double y, double width, double height) override;
    void ClearClip() override;

    // True once painting has started; false also when the device refused to start.
    bool painting() const { return state_ == State::Painting; }

protected:
    PainterGraphics(QPaintDevice* device, double scale);

    // Starts painting when it has not started yet; false when the device cannot be painted on.
    bool startPainting();
    // Ends painting; true when nothing failed.
    bool endPainting();
    bool failed() const { return state_ == State::Failed; }
    QPainter& painter() { return painter_; }
    // Called once when the device refuses to start painting.
    virtual void startFailed() {}
    // Called once right after painting has started.
    virtual void started() {}
    // What lies outside `deviceRect` (in device pixels) never shows, whatever clip is set.
    void setPageClip(const QRectF& deviceRect);

private:
    enum class State { Idle, Painting, Failed, Ended };

    DeviceText& text();
    QRectF rect(double x, double y, double width, double height) const;
    void setPen(double thickness);
    void applyClip();

    QPaintDevice* device_;
    double scale_;
    QPainter painter_;
    State state_ = State::Idle;
    DeviceText text_;
    QString appliedFont_;
    double appliedSize_ = -1;
    int appliedStyle_ = -1;
    QRectF pageClip_; // device pixels; empty: the device's own edges
    QRectF clip_;     // device pixels, when hasClip_
    bool hasClip_ = false;
};
