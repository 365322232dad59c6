import QtQuick
import Keltrum

// The draw-mode choice, for settings outside the game scene.
DrawModeChoice {
    oneCard: controller.oneCard
    threeCards: controller.threeCards
    onChosen: howMany => controller.SetCardDraw(howMany)

    DashboardSettingController { id: controller }
}
