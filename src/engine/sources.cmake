keltrum_sources(
  Application
  Engine

  audio/AudioSource
  audio/Speaker
  audio/SystemSpeaker

  core/Console
  core/Errors
  core/Event
  core/ForcedCrash
  core/Json
  core/Lifetime
  core/Numbers
  core/Owner
  core/PendingIo
  core/Random
  core/Registration
  core/Text
  core/TypeName
  core/WeakListProperty

  graphics/ColorGradient
  graphics/Sprite
  graphics/Texture
  graphics/TextureProvider

  input/AbstractButton
  input/EventSystem

  net/DownloadHandler
  net/DownloadHandlerFile
  net/NetworkGate
  net/ReplyFinished
  net/WebRequest

  motion/AnimationCurve
  motion/Animator
  motion/AnimatorState
  motion/AnimatorTransition
  motion/CatmullRomPath
  motion/StateMachineBehaviour
  motion/Tween
  motion/TweenState
  motion/Tweens

  particles/Particle
  particles/ParticleCollider
  particles/ParticleSystem
  particles/SpriteSheet

  scene/Component
  scene/Cover
  scene/Find
  scene/GuardedCalls
  scene/Lifecycle
  scene/Material
  scene/MatrixTransform
  scene/Resources
  scene/Scene
  scene/SceneObject
  scene/Scenes
  scene/SortingCanvas
  scene/SortingRenderer
  scene/Stage
  scene/StageWindow

  springs/SpringBone
  springs/SpringCollider
  springs/SpringManager

  storage/Preferences

  tasks/AsyncLock
  tasks/Cancellation
  tasks/Coroutine
  tasks/CrossThread
  tasks/JobHandle
  tasks/LockedQueue
  tasks/Routine
  tasks/Task
  tasks/TaskSource
  tasks/TaskState
  tasks/Tasks
  tasks/Wait
  tasks/Worker

  text/TextMesh

  time/AnimationClock
  time/Clock
  time/FrameTimer
  time/Scheduler
  time/Time

  timeline/Timeline
  timeline/TimelineClip
  timeline/TimelineTrack

  views/SceneLoader
  views/SceneUnloader
  views/UIMessages
  views/UIView
  views/ViewPreset

  video/VideoPlayer
  video/VideoSurface.qml
  video/VideoSurfaces
  video/VideoView.qml

  web/WebEngine
  web/WebEngineModule
  web/WebView
)
