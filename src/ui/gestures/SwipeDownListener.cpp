/*
 * Passes on the static swipe event as a signal when the number of fingers is the chosen one.
 */
#include "ui/gestures/SwipeDownListener.h"

#include "ui/gestures/SwipeDown.h"

void SwipeDownListener::OnEnable() {
  ListenWhileEnabled(SwipeDown::OnSwipeDown, &SwipeDownListener::OnSwipeDown);
}

void SwipeDownListener::OnSwipeDown(int fingers) {
  if (fingers == numFingers) emit swipe();
}

#include "moc_SwipeDownListener.cpp"
