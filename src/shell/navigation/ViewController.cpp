#include "shell/navigation/ViewController.h"

#include "moc_ViewController.cpp"
