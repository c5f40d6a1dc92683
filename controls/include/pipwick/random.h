// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: LGPL-2.1-or-later

/// @file
/// The one random generator of the process. Every control and the host draw
/// from the same sequence, so reseeding by anyone changes what all later draws
/// give.
#pragma once

#include <pipwick/pipwick_export.h>

#include <cstdint>
#include <functional>

namespace pipwick::random {

/// A Single uniform in [0, 1); never 1.0.
PIPWICK_EXPORT float next();

/// Starts a new sequence from the time of day.
PIPWICK_EXPORT void reseedFromTimeOfDay();

/// Starts the sequence that this seed always gives.
PIPWICK_EXPORT void seed(std::uint32_t value);

/// Replaces every draw by the given source, so a test can name the exact draws
/// it expects; an empty function gives the generator back. Reseeding does not
/// remove a source. Values the source returns outside [0, 1) are clamped into it.
PIPWICK_EXPORT void setSource(std::function<float()> source);

} // namespace pipwick::random
