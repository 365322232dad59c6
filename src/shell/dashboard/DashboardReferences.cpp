#include "shell/dashboard/DashboardReferences.h"

#include "moc_DashboardReferences.cpp"
