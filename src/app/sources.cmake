keltrum_sources(
  App
  Catalogue
  CommandLine
  DevicePanelKey
  Profile
  TitleDashboard

  scenes/BootScene.qml
  scenes/GameScene.qml
  scenes/LoadingScene.qml
  scenes/SplashScene.qml
  scenes/TitleScene.qml

  theme/Theme.qml
)
set_source_files_properties(app/theme/Theme.qml PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
