#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program with Qt Quick on OpenGL: in a virtual X server, on Mesa's software
# rasteriser, so no graphics card is needed. Exits 77 (skipped) where xvfb-run is missing.
command -v xvfb-run >/dev/null 2>&1 || { echo "xvfb-run is missing: skipped"; exit 77; }
unset QT_QUICK_BACKEND
export QT_QPA_PLATFORM=xcb QSG_RHI_BACKEND=opengl KOVANI_EXPECT_GRAPHICS=opengl LIBGL_ALWAYS_SOFTWARE=1
exec xvfb-run -a -s "-screen 0 1280x800x24" "$@"
