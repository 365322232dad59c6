// Matchers for Qt's text and the app's errors.
#pragma once

#include <gmock/gmock.h>

#include <QString>

#include "support/Printers.h"

MATCHER_P(HasText, part, "") {
  return QString(arg).contains(part);
}

/// `EXPECT_THAT([&] { Work(); }, Fails<TimeoutError>("timed out"));`
template <class Kind>
auto Fails(const std::string& messagePart = {}) {
  return testing::ThrowsMessage<Kind>(testing::HasSubstr(messagePart));
}
