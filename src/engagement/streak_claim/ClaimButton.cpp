/*
 * Keeps no state field: `SetState` stores the new state's picture in `_sprite`, and `CurrentState`
 * compares that picture with the three configured ones to find the state again. Changing a
 * configured picture after `SetState` therefore breaks the match until the state is set anew.
 */
#include "engagement/streak_claim/ClaimButton.h"

#include "engine/scene/SceneObject.h"

QString ClaimButton::SpriteOf(State state) const {
  switch (state) {
    case State::Claimed: return claimedSprite;
    case State::Claimable: return claimableSprite;
    case State::NotClaimable: return notClaimableSprite;
  }
  throw ArgumentOutOfRangeError("state");
}

void ClaimButton::SetState(State newState, const QString& text) {
  _sprite = SpriteOf(newState);
  emit spriteChanged();
  if (buttonText) buttonText->setProperty("text", text);
  SetInteractable(newState != State::Claimed);
}

void ClaimButton::SetInteractable(bool interactable) {
  if (button) button->SetInteractable(interactable);
}

void ClaimButton::SetLoading(bool loading) {
  SceneObject::SetActive(loadingText, loading);
  SceneObject::SetActive(buttonText, !loading);
}

ClaimButton::State ClaimButton::CurrentState() const {
  // States that share a picture cannot be told apart; the first in this list wins.
  for (const State state : {State::Claimable, State::NotClaimable, State::Claimed}) {
    if (_sprite == SpriteOf(state)) return state;
  }
  throw ArgumentOutOfRangeError("state");
}

#include "moc_ClaimButton.cpp"
