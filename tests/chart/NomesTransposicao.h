// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chart tests' short names: a chart as its lines, and the two directions of transposing.

#include <string>
#include <vector>

#include "TransposicaoCifra.h"

using Linhas = std::vector<std::string>;
using enum SentidoTransposicao;
