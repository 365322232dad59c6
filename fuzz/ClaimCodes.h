// The codes of the typed answer that the fuzz target makes up.
#pragma once

#include <QObject>

namespace ClaimCodes {
Q_NAMESPACE

enum class Code { Claim, Redeem, TooSoon, AlreadyClaimed };
Q_ENUM_NS(Code)

}  // namespace ClaimCodes
