import Keltrum

// The overlays that cover the screen while the app waits, served as the resource "Blocking Overlay".
BlockingOverlay {
    loadingOverlay: LoadingOverlayView {}
    blurOverlay: BlurOverlayView {}
}
