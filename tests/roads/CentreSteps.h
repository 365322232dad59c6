// What the notification centre's road tests ask of the centre, the server setting that gives a new player the first
// messages, and the check that the centre left no handler chain locked.
#pragma once

#include <QImage>
#include <QQuickItem>

#include <algorithm>
#include <vector>

#include "engine/core/Json.h"
#include "engine/scene/Find.h"
#include "engine/scene/Stage.h"
#include "local/device/SimulatedDevice.h"
#include "messaging/notification_center/NotificationCenterManager.h"
#include "support/Driver.h"
#include "support/SimulatedDeviceSupport.h"
#include "ui/web/WebViewAdapter.h"

namespace CentreSteps {

/// A new player's welcome and gift wait as popups; the third message, the multiplier, is no popup.
inline const Json kFirstMessages = {{"messages", {{"firstMessages", true}}}};

inline NotificationCenterManager& Centre() {
  return *NotificationCenterManager::Instance();
}

/// A first run, which lands in its game, where a push that opens the centre on the third message arrives and is
/// tapped; the next start on the profile is the one that the tap launches.
inline void TapAPushInAFirstRun(const QString& profile) {
  EXPECT_TRUE(InOtherProcess([&] {
    Driver earlier({.profile = profile, .serverSettings = kFirstMessages});
    earlier.Start();
    TheDevice().SendPush({.messageId = "m9", .data = {{"action", "openNotificationCenter"}, {"mid", "3"}}});
    ASSERT_TRUE(earlier.WaitUntil([] { return !TheDevice().Tray().Shown().empty(); }));
    TheDevice().Tray().RecordOpening(TheDevice().Tray().Shown().front().id);
  }));
}

/// The centre is open with its page shown, and not closing.
inline bool ShowsItsPage() {
  return NotificationCenterManager::IsCreated() && Centre().IsNotificationCenterVisible() &&
         Centre().WebView()->WebViewVisible() && !Centre().IsClosing();
}

/// The page's buttons: green for offers, the paper shade for the centre's own.
inline const QColor kOfferButton{0x1f, 0xa8, 0x71};
inline const QColor kPlainButton{0xef, 0xe5, 0xcf};

/// A solid block of one colour on a screenshot, in its pixels, grown row by row.
struct ColourBlock {
  int left, right, top, bottom;
};

/// A button is taller than this; so is the spread of the tops of one row of buttons.
inline constexpr int kMinButtonHeight = 20;

/// Adds the runs of `colour` on row `y` to the blocks that they continue from just above, or as blocks of their own.
/// A run shorter than a button's padding is a card's border or a letter, and does not count.
inline void AddRunsOfRow(std::vector<ColourBlock>& blocks, const QImage& screen, int y, QRgb colour) {
  constexpr int kMinRun = 16;
  constexpr int kMaxGap = 8;
  for (int x = 0; x < screen.width();) {
    if (screen.pixel(x, y) != colour) {
      ++x;
      continue;
    }
    const int start = x;
    while (x < screen.width() && screen.pixel(x, y) == colour) ++x;
    if (x - start < kMinRun) continue;
    const auto above = std::ranges::find_if(blocks, [&](const ColourBlock& block) {
      return y - block.bottom <= kMaxGap && start < block.right && x > block.left;
    });
    if (above == blocks.end()) {
      blocks.push_back({start, x, y, y});
    } else {
      *above = {std::min(above->left, start), std::max(above->right, x), above->top, y};
    }
  }
}

/// Orders blocks row by row from the top and left to right in a row. Buttons of one row may start a few pixels apart:
/// a row is what starts within a button's height of its first.
inline void SortIntoRows(std::vector<ColourBlock>& blocks) {
  std::ranges::sort(blocks, {}, &ColourBlock::top);
  for (auto row = blocks.begin(); row != blocks.end();) {
    const auto end = std::find_if(row, blocks.end(),
                                  [&](const ColourBlock& block) { return block.top - row->top >= kMinButtonHeight; });
    std::sort(row, end, [](const ColourBlock& a, const ColourBlock& b) { return a.left < b.left; });
    row = end;
  }
}

/// The buttons of one colour on the centre's page, row by row from the top and left to right in a row, found by their
/// pixels: the page is the web engine's, whose inner items cannot be walked. A button is a solid block, whose text
/// leaves its padding on either side; a card's border of the same colour is a thin line and does not count.
inline std::vector<QPointF> ButtonsOn(const QImage& screen, const QColor& colour) {
  constexpr int kStep = 2;
  constexpr int kMinWidth = 40;
  const double scale = Stage::Get()->width() / screen.width();
  const QQuickItem* page = Find::Named("Notification Centre Page");
  const QRectF area = page ? page->mapRectToScene(page->boundingRect()) : QRectF();
  std::vector<ColourBlock> blocks;
  for (int y = 0; y < screen.height(); y += kStep) {
    if (area.contains(area.center().x(), y * scale)) AddRunsOfRow(blocks, screen, y, colour.rgb());
  }
  SortIntoRows(blocks);
  std::vector<QPointF> buttons;
  for (const ColourBlock& block : blocks) {
    if (block.right - block.left < kMinWidth || block.bottom - block.top < kMinButtonHeight) continue;
    buttons.push_back(QPointF((block.left + block.right) / 2.0, (block.top + block.bottom) / 2.0) * scale);
  }
  return buttons;
}

}  // namespace CentreSteps
