#pragma once

#include <QString>
#include <QUrl>

// The maker's addresses that the program opens: its web site, its contact mail address and the
// public video site that shows the program's video. They are settings (QSettings, group
// "Maker"), so an installation can point them elsewhere; the defaults are placeholders.
namespace Maker
{

// The web site, an http or https address. A setting that is no such address is not used.
QUrl webSite();
// "mailto:" followed by the contact mail address.
QUrl contactLink();
QString mailAddress();
// The video site's host name (the embed page is reached over https) and the program's video id.
QString HostVideo();
QString IdVideo();

// The defaults.
inline constexpr const char* kDefaultWebSite = "https://www.example.com/pandix";
inline constexpr const char* kDefaultMail = "info@example.com";
inline constexpr const char* kDefaultVideoHost = "video.example.com";
inline constexpr const char* kDefaultVideoId = "pandix-intro";

} // namespace Maker
