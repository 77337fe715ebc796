// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

// Reads a picture file the user picked: the first frame, turned upright by its orientation
// tag, and decoded straight to at most `maxSide` pixels a side so that a huge photo never
// sits whole in memory. A null image when the file is not a picture it can decode.
[[nodiscard]] QImage readUprightPicture(const QString &path, int maxSide);
