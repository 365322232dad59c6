/*
 * Answering true counts the link as handled although nothing is done with it; either condition is
 * enough, so an ordinary link gets false only outside a test scenario.
 */
#include "messaging/links/IgnoreLinksInTestLoopHandler.h"

#include "devtools/test_loops/TestLoops.h"
#include "engine/tasks/Tasks.h"
#include "framework/logging/ULog.h"

Task<bool> IgnoreLinksInTestLoopHandler::Handle(DeepLinkInfo deepLink, EventArgsPtr) {
  if (!TestLoops::IsTestScenario() && !deepLink.IsTestLoop()) co_return false;
  ULog::LogLong(Format("link '{0}' ignored because a test scenario is active", deepLink.ToLogString()));
  co_return true;
}

#include "moc_IgnoreLinksInTestLoopHandler.cpp"
