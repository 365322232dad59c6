/*
 * Checks that QML bindings on a material's values follow writes made from C++, and that a copied
 * material is independent of its source. Two renderers start on one material, so a write to it
 * recolours both; then one is given a copy, and finally that copy is destroyed while still in use.
 */
#include "engine/scene/Material.h"
#include "engine/scene/SortingRenderer.h"
#include "support/Driver.h"

namespace {

/// A glow shared by two drawings, each binding its colour to the material it draws with.
constexpr auto kTwoDrawings = R"(
  Item {
    Material { id: glow; objectName: "Glow"; uniforms: ({ _Color: "red", _Strength: 0.5 }) }
    SortingRenderer {
      id: left; objectName: "Left"; material: glow
      Rectangle { objectName: "LeftFill"; color: left.material ? left.material.values._Color : "black" }
    }
    SortingRenderer {
      id: right; objectName: "Right"; material: glow
      Rectangle { objectName: "RightFill"; color: right.material ? right.material.values._Color : "black" }
    }
  })";

QColor FillOf(const char* name) {
  return Find::Named(name)->property("color").value<QColor>();
}

TEST(Materials, DrawingsFollowTheirMaterialAndACopyChangesApartFromIt) {
  Driver app;
  app.Start(Driver::kEmptyScene);
  app.Instantiate(kTwoDrawings);
  auto* left = qobject_cast<SortingRenderer*>(Find::Named("Left"));
  Material* shared = left->GetMaterial();
  const int color = Material::PropertyToId("_Color");
  EXPECT_EQ(Material::PropertyToId("_Color"), color);
  EXPECT_EQ(shared->GetColor(color), QColor(Qt::red)) << "a colour given by its name";
  EXPECT_EQ(shared->GetFloat(Material::PropertyToId("_Strength")), 0.5);
  EXPECT_FALSE(shared->HasProperty(Material::PropertyToId("_Unknown")));
  EXPECT_EQ(shared->GetColor(Material::PropertyToId("_Unknown")), QColor(Qt::transparent));

  shared->SetColor(color, Qt::blue);
  EXPECT_EQ(FillOf("LeftFill"), QColor(Qt::blue));
  EXPECT_EQ(FillOf("RightFill"), QColor(Qt::blue));

  // The caller owns the copy and SetMaterial is given a plain pointer, so `own` has to live for as
  // long as the left drawing should keep its colour.
  std::unique_ptr<Material> own = shared->Copy();
  left->SetMaterial(own.get());
  own->SetColor(color, Qt::green);
  EXPECT_EQ(FillOf("LeftFill"), QColor(Qt::green));
  EXPECT_EQ(FillOf("RightFill"), QColor(Qt::blue));
  EXPECT_EQ(shared->GetColor(color), QColor(Qt::blue));

  // The renderer still points at the copy here. It has to notice the deletion itself, so that the
  // binding takes its "black" branch instead of reading a deleted object.
  own.reset();
  EXPECT_EQ(left->GetMaterial(), nullptr);
  EXPECT_EQ(FillOf("LeftFill"), QColor(Qt::black)) << "a material that is gone reads as none";
}

TEST(Materials, ARendererAlwaysSortsItself) {
  Driver app;
  SortingRenderer renderer;
  // The call is accepted but has no effect.
  renderer.SetOverrideSorting(false);
  EXPECT_TRUE(renderer.OverridesSorting());
}

}  // namespace
