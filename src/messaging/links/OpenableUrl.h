// Which addresses the app hands to the system or its in-app browser: an address from a server or a page could
// otherwise start whatever the system maps its scheme to.
#pragma once

#include <QUrl>

namespace OpenableUrl {

/// Dotted parts that each begin with a letter, as the system names an app's package.
bool IsPackageName(const QString& name);

/// An https address with a host, an http address on this computer only, or, on Android, the store's own address of
/// an app's page ("market://details?id=PACKAGE").
bool IsOpenable(const QUrl& url);

}  // namespace OpenableUrl
