// Which addresses the app hands to the system or its in-app browser: an address from a server or a page could
// otherwise start whatever the system maps its scheme to.
#pragma once

#include <QUrl>

namespace OpenableUrl {

/// Dotted parts that each begin with a letter, as the system names an app's package.
bool IsPackageName(const QString& name);

/// An https address with a host, or an http one on this computer only, neither with user information: plain http
/// elsewhere would carry what it is given in the clear.
bool IsWebAddress(const QUrl& url);

/// A web address, or, on Android, the store's own address of an app's page ("market://details?id=PACKAGE").
bool IsOpenable(const QUrl& url);

}  // namespace OpenableUrl
