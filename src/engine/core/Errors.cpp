/*
 * Builds the errors' messages and reads an exception pointer back as a kind, a message or a trail
 * of origins, with a fallback for null and foreign exceptions.
 */
#include "engine/core/Errors.h"

#include <QStringList>

#include "engine/core/Text.h"
#include "engine/core/TypeName.h"

namespace {

QString Summarise(const std::vector<std::exception_ptr>& errors) {
  QString text = "One or more errors occurred.";
  for (const auto& error : errors) text += Format(" ({0})", MessageOf(error));
  return text;
}

}  // namespace

Error::Error(const QString& message, std::exception_ptr inner, std::source_location origin)
    // NOLINTNEXTLINE(bugprone-throw-keyword-missing): it takes the moved inner error for one made and never thrown.
    : _message(message.toUtf8()), _inner(std::move(inner)), _origin(origin) {}

// The base is initialised first, so `members` is still whole for the summary and the inner error
// before it moves into `_members`.
AggregateError::AggregateError(std::vector<std::exception_ptr> members, std::source_location origin)
    : Error(Summarise(members), members.empty() ? nullptr : members.front(), origin), _members(std::move(members)) {}

QString KindOf(const std::exception_ptr& error) {
  const auto* known = ErrorAs<std::exception>(error);
  return known ? ShortTypeName(typeid(*known)) : "UnknownError";
}

QString MessageOf(const std::exception_ptr& error) {
  const auto* known = ErrorAs<std::exception>(error);
  return known ? QString::fromUtf8(known->what()) : QString();
}

QString TraceOf(const std::exception_ptr& error) {
  QStringList lines;
  // Each error keeps its inner one alive, so `link` stays valid along the chain. The walk stops at
  // the first that is not an `Error`, and follows only the first member of an aggregate.
  for (const auto* link = ErrorAs<Error>(error); link; link = ErrorAs<Error>(link->Inner())) {
    const auto& origin = link->Origin();
    lines << Format("at {0} ({1}:{2})", origin.function_name(), QString(origin.file_name()).section('/', -1),
                    origin.line());
  }
  return lines.join('\n');
}
