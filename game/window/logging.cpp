// SPDX-FileCopyrightText: 2026 Tallyhop developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <game/logging.h>

namespace tallyhop {

Q_LOGGING_CATEGORY(lcPlay, "tallyhop.play")

} // namespace tallyhop
