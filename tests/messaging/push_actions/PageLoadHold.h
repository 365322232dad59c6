// Keeps every web page from loading while it lives, by holding the one slot that all loads wait for.
#pragma once

#include "engine/tasks/TaskSource.h"
#include "ui/web/WebViewAdapter.h"

class PageLoadHold {
 public:
  PageLoadHold() : _holding(Hold(_release)) {}
  ~PageLoadHold() { _release.SetResult(); }
  Q_DISABLE_COPY_MOVE(PageLoadHold)

 private:
  static Task<> Hold(TaskSource<> release) {
    const auto slot = co_await WebViewAdapter::LoadSemaphore().Acquire();
    co_await release.GetTask();
  }

  TaskSource<> _release;
  Task<> _holding;
};
