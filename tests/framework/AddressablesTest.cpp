/*
 * Instantiates templates through handles and checks what a handle, its task and the scene show
 * when all goes well, when the handle is released, when the instance dies and when the component
 * is lacking. The fixture defines one template with a Medal and one without, and a shelf to put
 * instances on. Tests await the task or complete it on the spot, then step a frame before they
 * look whether an instance is gone. ComponentReference is checked at the end, without the fixture.
 */
#include "framework/assets/AddressableHelper.h"
#include "framework/assets/AsyncOperationExtensions.h"
#include "framework/assets/ComponentReference.h"
#include "support/Driver.h"
#include "support/Matchers.h"

using namespace testing;

namespace {

/// What the templates below carry, or lack.
struct Medal : Component {};
struct Ribbon : Component {};

class Addressables : public Test {
 protected:
  // The types are registered before anything is instantiated, as the templates name them in their
  // QML.
  Addressables() {
    qmlRegisterType<Medal>("Fixtures", 1, 0, "Medal");
    qmlRegisterType<Ribbon>("Fixtures", 1, 0, "Ribbon");
    app.Start(Driver::kEmptyScene);
    app.DefineResource("medals/gold", R"(Item { objectName: "Gold"; x: 10; y: 20; Medal {} })");
    app.DefineResource("ribbons/blue", R"(Item { objectName: "Blue"; Ribbon {} })");
    shelf = app.Instantiate(R"(Item { objectName: "Shelf"; x: 100; y: 200 })");
  }

  // The false keeps the template's position relative to its parent: (10, 20) on a shelf at (100,
  // 200) lies at (110, 220) on the stage.
  InstantiationHandle<Medal> Gold(QQuickItem* parent) {
    return AddressableHelper::InstantiateAsyncT<Medal>(AssetReference("medals/gold"), parent, false);
  }

  Driver app;
  // Guarded, as one test destroys the shelf while the fixture still holds it.
  QPointer<QQuickItem> shelf;
};

TEST_F(Addressables, AHandleIsValidFromTheStartAndReleasingItDestroysTheInstance) {
  InstantiationHandle<Medal> handle = Gold(shelf);
  EXPECT_TRUE(handle.IsValid());
  // A QPointer turns null when its object dies, so the check after the release touches no dead
  // object.
  const QPointer<Medal> medal = app.Await(handle.GetTask());
  ASSERT_TRUE(medal);
  EXPECT_EQ(handle.Result(), medal);
  EXPECT_EQ(SceneObject::ParentOf(medal->Item()), shelf);
  EXPECT_EQ(SceneObject::WorldPosition(medal->Item()).toPoint(),
            SceneObject::WorldPosition(shelf).toPoint() + QPoint(10, 20));

  const InstantiationHandle<Medal> copy = handle;
  handle.Release();
  EXPECT_FALSE(copy.IsValid()) << "copies share one instantiation";
  app.Step();
  EXPECT_FALSE(medal);
  EXPECT_EQ(handle.Result(), nullptr);
}

TEST_F(Addressables, ReleaseIsSafeBeforeTheInstanceExistsAfterItDiedAndTwice) {
  InstantiationHandle<Medal> early = Gold(shelf);
  // Taken before the release, so that the cancellation can be seen without the handle.
  const Task<QPointer<Medal>> arrival = early.GetTask();
  early.Release();
  early.Release();
  EXPECT_TRUE(arrival.IsCancelled()) << "nobody waits for an instance that was released";
  // Several frames, so that an instantiation still under way would have had time to show up.
  app.Step(3);
  EXPECT_EQ(Find::Named("Gold"), nullptr) << "a released instantiation leaves nothing behind";

  InstantiationHandle<Medal> late = Gold(shelf);
  const QPointer<Medal> medal = app.Await(late.GetTask());
  // Takes the medal down with its parent, behind the handle's back. The handle stays valid all the
  // same: validity ends with the release, not with the instance.
  SceneObject::Destroy(shelf);
  app.Step();
  EXPECT_FALSE(medal);
  EXPECT_TRUE(late.IsValid());
  EXPECT_EQ(late.Result(), nullptr) << "an instance that others destroyed reads as null";
  AsyncOperationExtensions::ReleaseInstantiatedAsset(late);
  late.Release();
  EXPECT_FALSE(late.IsValid());
  // A handle that was never given an instantiation is invalid from the start, and releasing it
  // does nothing.
  InstantiationHandle<Medal> never;
  never.Release();
  EXPECT_FALSE(never.IsValid());
}

TEST_F(Addressables, AnInstanceWithoutTheComponentFailsAndGoesAtOnce) {
  const auto handle = AddressableHelper::InstantiateAsyncT<Medal>(AssetReference("ribbons/blue"), shelf, false);
  EXPECT_THAT([&] { app.Await(handle.GetTask()); }, Fails<InvalidOperationError>("Could not find component Medal in "
                                                                                 "ribbons/blue"));
  EXPECT_EQ(handle.Status(), TaskStatus::Failed);
  // Nobody released the handle, so it is the failure itself that has to remove the instance.
  app.Step();
  EXPECT_EQ(Find::Named("Blue"), nullptr);

  // An unknown key fails through the task, while an empty reference below already fails at the
  // call, before there is a handle.
  const auto missing = AddressableHelper::InstantiateAsyncT<Medal>(AssetReference("medals/none"), shelf, false);
  EXPECT_THAT([&] { app.Await(missing.GetTask()); }, Fails<InvalidOperationError>("medals/none"));
  EXPECT_THAT([&] { AddressableHelper::InstantiateAsyncT<Medal>(AssetReference(), shelf, false); },
              Fails<InvalidOperationError>("assetReference.RuntimeKeyIsValid()"));
}

TEST_F(Addressables, PlacesAnInstanceInWorldSpaceOrAtAGivenPoint) {
  const QPointer<Medal> kept =
      app.Await(AddressableHelper::InstantiateAsyncT<Medal>(AssetReference("medals/gold"), shelf, true).GetTask());
  EXPECT_EQ(SceneObject::ParentOf(kept->Item()), shelf);
  EXPECT_EQ(SceneObject::WorldPosition(kept->Item()).toPoint(),
            SceneObject::WorldPosition(Gold(nullptr).WaitForCompletion()->Item()).toPoint())
      << "in world space the template's own position counts on the stage";

  // The point is meant on the stage although there is a parent: the medal lies at (300, 400), not
  // at (400, 600) as it would if the shelf's position were added. The shelf is not turned, so the
  // item's own rotation is the 15 asked for.
  const auto placed =
      AddressableHelper::InstantiateAsyncT<Medal>(AssetReference("medals/gold"), QPointF(300, 400), 15, shelf);
  Medal* medal = placed.WaitForCompletion();
  EXPECT_EQ(SceneObject::WorldPosition(medal->Item()).toPoint(), QPoint(300, 400));
  EXPECT_EQ(medal->Item()->rotation(), 15);
}

TEST(ComponentReference, AcceptsOnlyObjectsThatCarryItsComponentAndNoPath) {
  Driver app;
  qmlRegisterType<Medal>("Fixtures", 1, 0, "Medal");
  app.Start(Driver::kEmptyScene);
  const ComponentReference<Medal> reference("medals/gold");
  EXPECT_TRUE(reference.ValidateAsset(app.Instantiate("Item { Medal {} }")));
  EXPECT_FALSE(reference.ValidateAsset(app.Instantiate("Item {}")));
  // The cast makes this a null object rather than a null path.
  EXPECT_FALSE(reference.ValidateAsset(static_cast<const QObject*>(nullptr)));
  // A path is refused even where it leads to a template that has a Medal.
  EXPECT_FALSE(reference.ValidateAsset(QString("medals/gold")));
  EXPECT_FALSE(reference.ValidateAsset(QString()));
}

}  // namespace
