// The ad formats. Their names are the texts that analytics and the logs carry.
#pragma once

#include <QObject>

namespace AdTypes {
Q_NAMESPACE

/// `Banned` stands for a format that the game's ad unit ids switch off.
enum class AdType { Rewarded, Interstitial, Banner, Banned };
Q_ENUM_NS(AdType)

}  // namespace AdTypes

using AdTypes::AdType;
