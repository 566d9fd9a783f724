#pragma once

#include <QString>

class DatabaseField;
class QDate;
class QComboBox;
class QLineEdit;

// Text, escaping and selection helpers shared by every page.
namespace Utilita
{
// The field's text: "" when it is empty or NULL, otherwise its UTF-8 text.
QString StringaDaCampo(const DatabaseField& campo);

// Typed text made ready to stand between the single quotes of a condition: "'" becomes "''", then
// "&" becomes "\&", then "%" becomes "\%". A backslash already there is left alone.
// The program binds the values of its own queries instead (see likeEscaped); these stay for the
// conditions that are still written as text.
QString PulisciStringaPerSQL(const QString& s);
// The same on the current text of an entry field (nullptr gives "").
QString PulisciCampoPerSQL(const QLineEdit* campo);

// Selects the first row of the pop-up menu whose text equals `testo`, case ignored; when no row
// matches, the selection stays as it was.
void SelezionaVocePopup(const QString& testo, QComboBox* popup);

// Typed text made ready to be bound inside a LIKE pattern that says escape '\': "\", "%" and "_"
// are escaped, so the text matches only itself. For example:
//   "nome like ? escape '\\'" bound to "%" + likeEscaped(typed) + "%".
QString likeEscaped(const QString& testo);

// The size below which a number still keeps its cents in a double.
constexpr double NumberLimit = 1e13;

// Reads a number typed in a form or a list cell: the user's locale with or without group
// separators, then "." as the decimal mark. Blank text reads 0. Text that is no number, and a
// number that is not finite or not below NumberLimit in size ("nan", "inf", "1e13"), sets *ok to
// false and gives 0.
double readNumber(const QString& testo, bool* ok = nullptr);
// Whether the text is a number all the same, one whose size is NumberLimit or more ("1e20"), so
// that a refusal can say the limit rather than that it is no number.
bool numberOverLimit(const QString& testo);
// A stored number as a form field shows it: the user's locale, no grouping, every digit needed to
// read the same number back with readNumber.
QString numberText(double value);

// The years the program keeps purchases for: those written with four digits.
constexpr int FirstYear = 1900;
constexpr int LastYear = 9999;
bool isValidYear(qint64 anno);
// A year as the user types or picks it: exactly four digits, FirstYear to LastYear, blanks
// around allowed. Anything else ("203", "-5", "99999", "31/02/2026") gives 0.
int readYear(const QString& testo);

// Lifts Qt's default limit of 32,767 characters from a text field (also a combo box's editor), so
// that it never cuts what is typed into it or loaded into it. nullptr is left alone.
void liftLengthLimit(QLineEdit* campo);

// A delivery zone as it is stored: trimmed, in upper case (also for letters beyond ASCII).
QString normalizedZone(const QString& zona);

// The weekday as the program numbers it in its lists and default weeks: 1 Sunday .. 7 Saturday.
int weekdayNumber(const QDate& data);
// The short date text the lists show: the locale's short date format with a four-digit year; "" for
// no date.
QString shortDateText(const QDate& data);
} // namespace Utilita

using Utilita::isValidYear;
using Utilita::liftLengthLimit;
using Utilita::likeEscaped;
using Utilita::normalizedZone;
using Utilita::NumberLimit;
using Utilita::numberOverLimit;
using Utilita::numberText;
using Utilita::PulisciCampoPerSQL;
using Utilita::PulisciStringaPerSQL;
using Utilita::readNumber;
using Utilita::readYear;
using Utilita::SelezionaVocePopup;
using Utilita::shortDateText;
using Utilita::StringaDaCampo;
using Utilita::weekdayNumber;
