// Response codes for a typed answer made up for the tests.
#pragma once

#include <QObject>

namespace TestCodes {
Q_NAMESPACE

enum class QuestCode { Claim, Redeem, TooSoon };
Q_ENUM_NS(QuestCode)

}  // namespace TestCodes
