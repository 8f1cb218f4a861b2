// SPDX-License-Identifier: GPL-3.0-or-later
// The print plugin's page compression. Qt's PDF writer deflates every page's content at zlib's
// default level, which is half the time of a long print; level 3 does it in half the time for
// files about a sixth larger. The plugin's own deflateInit_ comes before zlib's in the lookup
// order of the libraries it loads, so Qt's calls arrive here; any level a caller chose itself
// is kept. Where Qt carries its own zlib, nothing arrives and the default stays.
#include <zlib.h>

namespace {
constexpr int NivelPaginas = 3;
}

extern "C" __attribute__((visibility("default"))) int deflateInit_(z_streamp fluxo, int nivel,
                                                                   const char* versao,
                                                                   int tamanhoFluxo) {
    if (nivel == Z_DEFAULT_COMPRESSION) nivel = NivelPaginas;
    // zlib's own deflateInit_ with these same defaults.
    return deflateInit2_(fluxo, nivel, Z_DEFLATED, MAX_WBITS, 8, Z_DEFAULT_STRATEGY, versao,
                         tamanhoFluxo);
}
