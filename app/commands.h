#pragma once
// The sub-commands of the ragduel program, one file each.
#include "engine/app/args.h"

int PlayCommand(const rd::Args& args);
int PrefsCommand(const rd::Args& args);
int GalleryCommand(const rd::Args& args);
int SimCommand(const rd::Args& args);
int CheckCommand(const rd::Args& args);
