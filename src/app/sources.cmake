keltrum_sources(
  App
  Catalogue
  CommandLine
  DevicePanelKey
  Profile

  scenes/BootScene.qml
  scenes/DashboardScene.qml
  scenes/GameScene.qml
  scenes/LoadingScene.qml
  scenes/SplashScene.qml

  theme/Theme.qml
)
set_source_files_properties(app/theme/Theme.qml PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
