// Taps a web page in its middle, as a player does, until what the tap is to bring about has happened.
#pragma once

#include "engine/web/WebView.h"
#include "support/RealTime.h"

/// The web engine paints on real time: on a busy machine the first tap can come before the page takes taps, so the
/// player taps again, up to five times, until `heard` holds. What took each press is kept for a failure's message.
class PageTaps {
 public:
  [[nodiscard]] bool TapUntil(Driver& app, const WebView& view, const std::function<bool()>& heard) {
    _takenBy.clear();
    for (int attempt = 0; attempt < 5; ++attempt) {
      int frames = 0;
      EXPECT_TRUE(WaitInRealTime(app, [&] { return ++frames > 150; }));
      const QQuickItem* page = view.PageItem();
      const QPointF centre = page->mapRectToScene(page->boundingRect()).center();
      app.Press(centre);
      // Compared, not read: the engine's own items have no type information for the sanitizer's checks.
      const QQuickItem* taker = app.Window().mouseGrabberItem();
      const bool isPage = taker && (taker == page || page->childItems().contains(taker));
      _takenBy << (isPage ? "the page" : taker ? "another item" : "nothing");
      app.Release(centre);
      if (WaitInRealTime(app, heard, 10)) return true;
    }
    return false;
  }

  std::string WhatTookThem() const { return "presses taken by " + _takenBy.join(", ").toStdString(); }

 private:
  QStringList _takenBy;
};
