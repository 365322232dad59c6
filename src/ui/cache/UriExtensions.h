// Sets one query parameter of an address, keeping the others in their order.
#pragma once

#include <QUrl>

namespace UriExtensions {

/// A new address whose parameter `paramName` has only `paramValue`; a new name goes after the others. Names and
/// values are written form-encoded, and several values of one name as one, joined by ",". Throws `ArgumentNullError`
/// for an empty address.
QUrl AddParameter(const QUrl& url, const QString& paramName, const QString& paramValue);

}  // namespace UriExtensions
