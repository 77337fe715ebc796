// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

// A stored or received record that cannot be read; the message names the offending key.
class RecordError : public std::runtime_error
{
public:
    explicit RecordError(const std::string &what) : std::runtime_error(what) {}
};
