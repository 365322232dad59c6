/*
 * Checks the two-stage rigging of a small hierarchy: markers spread from a marked object to its
 * descendants, then turn into spring bones registered with a manager. GetParentInstances has to
 * run before MarkChildren, which works on the markers found so far. The marker registry empties at
 * once, whereas the component objects are looked for only after a further step. Removal is checked
 * against bones and leftover markers together.
 */
#include "engine/scene/Find.h"
#include "engine/springs/SpringBone.h"
#include "engine/springs/SpringCollider.h"
#include "engine/springs/SpringManager.h"
#include "support/Driver.h"
#include "ui/springs/SpringBoneAssigner.h"
#include "ui/springs/SpringBoneInstance.h"

using testing::UnorderedElementsAre;

namespace {

/// A tail of three links and a tuft of two, with a marker at the top.
class ATailToSwing : public testing::Test {
 protected:
  ATailToSwing() {
    app.Start(Driver::kEmptyScene);
    root = app.Instantiate(R"(
      Item {
        SpringManager {}
        SpringBoneAssigner { targetBoneAxis: Qt.vector3d(0, 0, 1) }
        Item {
          objectName: "Body"
          SpringBoneInstance {}
          Item { objectName: "Link1"; Item { objectName: "Link2"; Item { objectName: "Link3" } } }
          Item { objectName: "Leaf" }
          Item { objectName: "Tuft"; visible: false; Item { objectName: "Hair" } }
        }
        Item { SpringCollider {} }
        Item { SpringCollider {} }
      })");
    assigner = Find::InChildren<SpringBoneAssigner>(root);
    // The assigner needs its manager before MarkChildren runs, because the bones are collected in
    // that manager's list.
    assigner->springManager = Find::InChildren<SpringManager>(root);
  }

  QStringList Marked() const {
    QStringList names;
    // Reads the registry of live markers and not the scene, where a removed marker may still be
    // found until the next step.
    for (const SpringBoneInstance* marker : SpringBoneInstance::AllMarkers()) names << marker->Name();
    return names;
  }

  QStringList Boned() const {
    QStringList names;
    // Inactive objects are included because Tuft is hidden and its bone would otherwise be missed.
    for (const SpringBone* bone : Find::AllOfType<SpringBone>(Find::Inactive::Include)) names << bone->Name();
    return names;
  }

  Driver app;
  QQuickItem* root = nullptr;
  SpringBoneAssigner* assigner = nullptr;
};

TEST_F(ATailToSwing, MarkersSpreadToEveryObjectWithChildrenOnce) {
  const auto parents = assigner->GetParentInstances();
  // Only the marker that was there from the start counts as a parent, although three more are
  // added by the time the call returns.
  ASSERT_EQ(parents.size(), 1);
  EXPECT_EQ(parents.first()->Name(), "Body");
  // Link3, Leaf and Hair have no children and so get no marker. Tuft is hidden and gets one all
  // the same.
  EXPECT_THAT(Marked(), UnorderedElementsAre("Body", "Link1", "Link2", "Tuft"));
  assigner->GetParentInstances();
  EXPECT_EQ(Marked().size(), 4) << "no object is marked twice";
}

TEST_F(ATailToSwing, MarkedObjectsBecomeBonesOfTheManagerAndTheMarkersGoAtOnce) {
  assigner->GetParentInstances();
  assigner->MarkChildren();
  EXPECT_TRUE(Marked().isEmpty());
  EXPECT_THAT(Boned(), UnorderedElementsAre("Body", "Link1", "Link2", "Tuft"));
  const auto& bones = assigner->springManager->springBones;
  ASSERT_EQ(bones.size(), 4);
  for (const SpringBone* bone : bones) {
    // A bone points at its object's first child. Objects without children were not marked, so
    // first() has something to return.
    EXPECT_EQ(bone->child, SceneObject::ChildrenOf(bone->Item()).first()) << bone->Name().toStdString();
    EXPECT_EQ(bone->springAxis, QVector3D(0, 0, 1));
    // Each bone is given both colliders of the scene, though they sit outside the marked
    // hierarchy.
    EXPECT_EQ(bone->colliders.size(), 2);
  }
  app.Step();
  EXPECT_TRUE(Find::AllOfType<SpringBoneInstance>(Find::Inactive::Include).isEmpty());
}

TEST_F(ATailToSwing, RemovingTakesEveryBoneAndMarker) {
  assigner->GetParentInstances();
  assigner->MarkChildren();
  // Added after the markers were used up, and on a childless object, so that the removal meets a
  // marker as well as bones.
  SceneObject::AddComponent<SpringBoneInstance>(Find::AtPath(root, "Body/Leaf"));
  assigner->RemoveAllSprings();
  EXPECT_TRUE(Marked().isEmpty());
  app.Step();
  EXPECT_TRUE(Boned().isEmpty());
  EXPECT_TRUE(Find::AllOfType<SpringBoneInstance>(Find::Inactive::Include).isEmpty());
}

}  // namespace
