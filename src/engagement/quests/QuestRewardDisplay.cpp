/*
 * Shows a reward amount in one of three contexts and makes the copies that fly to a receptacle.
 * Setup stores the template reference that cloning instantiates from, so it has to run before
 * CloneAndPrepareToMove; a clone receives the same reference. A context change emits
 * contextChanged first and then the signal of that context. The receptacle that asked for a clone
 * then drives it through SetMoveComplete and SetRewardSequenceComplete, which only emit signals
 * for listeners.
 */
#include "engagement/quests/QuestRewardDisplay.h"

#include "engine/core/Console.h"
#include "engine/core/WeakListProperty.h"
#include "engine/scene/SortingCanvas.h"
#include "framework/assets/AddressableHelper.h"
#include "framework/helpers/Formatting.h"
#include "ui/extensions/SceneObjectExtensions.h"
#include "ui/widgets/SortingModifier.h"

namespace {

// Multiplies the item's own scale with that of its ancestors; null gives 1. An item at 0.5 inside
// a parent at 2 yields 1.
qreal WorldScaleOf(const QQuickItem* item) {
  qreal scale = 1;
  for (; item; item = SceneObject::ParentOf(item)) scale *= item->scale();
  return scale;
}

/// The canvas that encloses `item`, or null.
SortingCanvas* CanvasAbove(QQuickItem* item) {
  // The walk begins at `item` itself, so a receptacle that is a canvas is its own answer.
  for (; item; item = SceneObject::ParentOf(item)) {
    if (auto* canvas = qobject_cast<SortingCanvas*>(item)) return canvas;
  }
  return nullptr;
}

}  // namespace

void QuestRewardDisplay::Setup(const AssetReference& ourTemplateRef, DisplayContext context, int rewardAmount) {
  // Checked before anything is stored, so a refused call leaves the display as it was.
  if (!ourTemplateRef.RuntimeKeyIsValid()) throw ArgumentError("ourTemplateRef");
  _ourTemplateRef = ourTemplateRef;
  _context = context;
  emit contextChanged();
  ShowAmount(rewardAmount, 0);
  RaiseContextEvent();
}

void QuestRewardDisplay::SetContext(DisplayContext newContext) {
  _context = newContext;
  emit contextChanged();
  RaiseContextEvent();
}

void QuestRewardDisplay::RaiseContextEvent() {
  switch (_context) {
    case DisplayContext::Unclaimed: emit onCreatedAsUnclaimedQuestReward(); return;
    case DisplayContext::Claimed: emit onCreatedAsClaimedQuestReward(); return;
    case DisplayContext::Moving: emit onCreatedAsMovingReward(); return;
  }
  throw ArgumentOutOfRangeError("context");
}

void QuestRewardDisplay::ShowAmount(qint64 amount, qint64 threshold) {
  if (!rewardAmountText) return;
  rewardAmountText->setProperty("text", Formatting::TruncateWithSuffix(amount));
  SceneObject::SetActive(rewardAmountText, amount > threshold);
}

QuestRewardDisplay* QuestRewardDisplay::CloneAndPrepareToMove(Component* receptacle,
                                                              const QuestCompleteResult& rewardContext,
                                                              int individualRewardAmount, int relativeOrderOffset) {
  if (!receptacle || !receptacle->Item()) throw ArgumentNullError("receptacle");
  QQuickItem* target = receptacle->Item();
  // Instantiation below takes a position and a rotation but no scale, so the scale is measured
  // here and restored by MatchWorldScale.
  const qreal worldScale = WorldScaleOf(Item());
  // The earlier clones are their receptacle's to destroy; only the last one is held.
  _cloneHandle = AddressableHelper::InstantiateAsyncT<QuestRewardDisplay>(
      _ourTemplateRef, SceneObject::WorldPosition(Item()), Item()->rotation(), target, QQmlIncubator::Synchronous);
  QuestRewardDisplay* clone = _cloneHandle.WaitForCompletion();
  QQuickItem* cloneItem = clone->Item();

  // The copy flies over the receptacle's canvas, whichever layer that canvas is drawn at.
  if (SortingCanvas* canvas = CanvasAbove(target); canvas && clone->sortingModifier) {
    clone->sortingModifier->OverrideSourceCanvas(canvas, true, relativeOrderOffset, true);
  } else if (canvas && clone->ownCanvas) {
    // Without a modifier the order is worked out once, here: a receptacle canvas at order 10 and
    // an offset of 1 put the clone at 11.
    clone->ownCanvas->SetOverrideSorting(true);
    clone->ownCanvas->SetSortingLayer(canvas->SortingLayer());
    clone->ownCanvas->SetSortingOrder(canvas->SortingOrder() + relativeOrderOffset);
  }
  SceneObjectExtensions::SetLayerRecursively(cloneItem, SceneObjectExtensions::LayerOf(target));
  MatchWorldScale(*cloneItem, worldScale);
  clone->_ourTemplateRef = _ourTemplateRef;
  // With a threshold of 1, a copy worth 1 flies without a number, while one worth 5 shows it.
  clone->ShowAmount(individualRewardAmount, 1);
  // Set by hand instead of through SetContext, because the object is named between the two
  // signals: listeners of the moving signal already find the name.
  clone->_context = DisplayContext::Moving;
  emit clone->contextChanged();
  (clone->ownCanvas ? static_cast<QQuickItem*>(clone->ownCanvas) : cloneItem)->setObjectName(kMovingCloneName);
  clone->RaiseContextEvent();
  emit clone->onClaimed(rewardContext);
  emit clone->onBeginCollection();
  return clone;
}

void QuestRewardDisplay::MatchWorldScale(QQuickItem& clone, qreal worldScale) const {
  const qreal parentScale = WorldScaleOf(SceneObject::ParentOf(&clone));
  // A source at world scale 0.5 under a parent at 2 gets a local scale of 0.25. A parent scaled to
  // 0 would mean dividing by zero, so the clone then keeps its own scale.
  if (parentScale > 0) clone.setScale(worldScale / parentScale);
}

void QuestRewardDisplay::SetMoveComplete() {
  emit onEndCollection();
}

void QuestRewardDisplay::SetRewardSequenceComplete() {
  emit onRewardSequenceComplete();
}

void QuestRewardDisplay::Kill() {
  SceneObject::Destroy(Item());
}

void QuestRewardDisplay::EnableTierEffect(int tier) {
  const int count = static_cast<int>(activeTierEffects.size());
  // An empty list has to leave here, since the clamp below would get an upper bound of -1, under
  // its lower one.
  if (count == 0) return;
  if (tier < 0 || tier >= count) {
    // A bad tier is reported but still shows something: with three effects, 5 becomes 2 and -1
    // becomes 0.
    Console::Error(Format("Invalid tier {0} for {1}", tier, Name()));
    tier = std::clamp(tier, 0, count - 1);
  }
  for (int index = 0; index < count; ++index) SceneObject::SetActive(activeTierEffects[index], index == tier);
}

void QuestRewardDisplay::SetOverrideSortingOrder(bool overrides) {
  if (ownCanvas) ownCanvas->SetOverrideSorting(overrides);
}

QQmlListProperty<QQuickItem> QuestRewardDisplay::ActiveTierEffects() {
  return WeakListProperty(this, activeTierEffects);
}

void QuestRewardDisplay::OnDestroy() {
  _cloneHandle.Release();
}

#include "moc_QuestRewardDisplay.cpp"
