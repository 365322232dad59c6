// The mediation SDK's waterfall of a load written out for the log, with every credential value masked.
#pragma once

#include "platform/AdMediation.h"

namespace WaterfallText {

/// What a credential value is written as.
inline constexpr auto kMasked = "<masked>";

/// The lines of the journal's waterfall section, or its single line for no waterfall.
QStringList Lines(const std::optional<AdMediation::WaterfallInfo>& waterfall);

}  // namespace WaterfallText
