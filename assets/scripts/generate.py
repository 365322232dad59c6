#!/usr/bin/env python3
"""Rebuilds every generated picture and sound. The results are committed, so the app's build needs no Python."""

import avatars
import badges
import dashboard
import emoji
import engagement
import faces
import icons
import meters
import promotion
import rewards
import scenery
import sounds
import streak
import streak_rewards
import table

<<<<<<< HEAD
for generator in [faces, table, icons, badges, dashboard, emoji, meters, scenery, rewards, sounds, promotion, avatars,
                  engagement]:
=======
for generator in [faces, table, icons, badges, dashboard, emoji, meters, scenery, rewards, streak, streak_rewards,
                  sounds, promotion, avatars]:
>>>>>>> streak-core
    generator.main()
