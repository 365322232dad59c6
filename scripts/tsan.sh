#!/usr/bin/env bash
# Usage: tsan.sh [--quick | --all] [CTEST-ARGS...]. Builds the app and the tests under ThreadSanitizer into build/tsan
# and runs the tests that drive the code which uses threads; --quick runs the few that CI can afford, --all every test.
# A report fails its test; scripts/tsan.supp holds the reports that come from inside Qt, each with its reason.
set -euo pipefail
cd "$(dirname "$0")/.."

# Each covers a thread: the main-thread queue and its poller, the log queue, Qt's pool behind Worker and the cache's
# file work, the jobs' pool, the sprite sheets' and pictures' workers, the local server's thread, and the simulated
# device's thread with the callbacks that reach the app from it.
quick=(Worker ThreadHelper Logging Console Task Cancellation ZorvoCache DownloadTexture GradientImages Particles
  ShareServiceConnection SimulatedDevice AttributionHandler Streaks CashingOut)
more=(RoutineHost DownloadHandlerFileHash Sha256Hash ImageLoader TextureExtensions ShareServiceAnswer SharedSignInTest
  CredentialHandlerTest Providers LocalAuth LocalFunctions LocalRemoteConfig LocalSisterAppAccount ServerLink
  AccountCodes AuthEndpoints GuestAccounts LightningCashout ServerPersistence ServerRefusals Rewards WalletApps
  DevicePanelTest NotificationTray PushMessages IncomingLink BootLoader LoadingScreen AttributionRoad AccountRoad
  ReturningGuest LightningRoad RewardRoad CashOutRoad TheMoneyOfTwoRedeemRequestsAtOnce RandomPlay OneGame)

# A program that Qt or the media stack (its plugin scanner) starts shares this process's memory until it runs (vfork),
# which the sanitizer's runtime cannot survive, so the tests that start one run under ASan alone.
starting=(Start.HelpAndVersionNeedNoDisplay Start.WhatPreventsItIsSaidInOneLine
  CarouselOnScreen.PlaysTheFirstClipWhileTheButtonIsLocked
  ServerPersistence.TheProgramRefusesBadArguments
  PushMessages.ThePushWhoseNotificationStartedTheAppArrivesWithinAFrameOfTheFirstListener
  IncomingLinks.ALinkOfASecondStartGoesToTheRunningAppWhichComesToTheFront
  DeviceTestScenarios.TheProgramExitsWithTheOutcomeAndLeavesTheResultsFile TestLoops.ANumberThatNoScenarioCarriesEndsTheApp)

suites=("${quick[@]}")
case ${1:-} in
  --quick) shift ;;
  --all) shift; suites=() ;;
  *) suites+=("${more[@]}") ;;
esac
pattern=$(IFS='|'; echo "${suites[*]}")
excluded=$(IFS='|'; echo "${starting[*]}")

scripts/build.sh tsan
exec ctest --preset tsan --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" ${pattern:+-R "^($pattern)\."} \
  -E "^($excluded)\$" "$@"
