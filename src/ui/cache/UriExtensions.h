// Sets one query parameter of an address, keeping the others in their order, and form-encodes the parts of a query.
#pragma once

#include <QUrl>

namespace UriExtensions {

/// A new address whose parameter `paramName` has only `paramValue`; a new name goes after the others. Names and
/// values are written form-encoded, and several values of one name as one, joined by ",". Throws `ArgumentNullError`
/// for an empty address.
QUrl AddParameter(const QUrl& url, const QString& paramName, const QString& paramValue);

/// UTF-8, with letters, digits and !()*-._ as they are, a space as "+", and every other byte as "%xx".
QString FormEncode(const QString& text);

}  // namespace UriExtensions
