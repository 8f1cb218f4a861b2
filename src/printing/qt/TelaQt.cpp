// SPDX-License-Identifier: GPL-3.0-or-later
#include "TelaQt.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

QString Texto(std::string_view texto) {
    return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
}

// Latin letters, digits and signs, without combining marks: text that looks the same
// without the shaping engine, which the chart's thousands of lines would otherwise all pass
// through. Any other script is shaped.
constexpr char16_t LimiteSimples = 0x0250;
bool TextoSimples(const QString& texto) {
    return std::all_of(texto.begin(), texto.end(),
                       [](QChar c) { return c.unicode() < LimiteSimples; });
}

// The width of simple `texto` in a fixed-pitch font, from its characters' advances, summed and
// rounded as Qt's layout does (in 64ths of a unit); none when it holds a control character (a
// tab's width depends on where it stands) or a soft hyphen (shown only where a line breaks).
std::optional<int> LarguraFixa(const FontesQt::Fonte& fonte, const QString& texto) {
    long long soma = 0;
    for (QChar c : texto) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7f && u < 0xa0) || u == 0xad) return std::nullopt;
        int& avanco = fonte.avancos[u];
        if (avanco < 0)
            avanco = static_cast<int>(
                std::lround(QFontMetricsF(fonte.simples).horizontalAdvance(c) * 64.0));
        soma += avanco;
    }
    return static_cast<int>((soma + 32) >> 6);
}

// The layout names the faces of the system it was made for; the style hint picks a font of
// the same kind (fixed-pitch for the chart) where the face is not installed.
QFont FonteBase(std::string_view face) {
    if (face.empty()) return QGuiApplication::font();
    QFont fonte(Texto(face));
    if (face == "Courier New") {
        fonte.setStyleHint(QFont::TypeWriter);
        fonte.setFixedPitch(true);
    } else if (face == "Times New Roman") {
        fonte.setStyleHint(QFont::Serif);
    } else {
        fonte.setStyleHint(QFont::SansSerif);
    }
    return fonte;
}

}  // namespace

const FontesQt::Fonte& FontesQt::Obter(std::string_view face, int altura) {
    const auto chave = std::make_pair(std::string(face), altura);
    if (auto it = fontes_.find(chave); it != fontes_.end()) return it->second;

    // The line height (ascent plus descent) is proportional to the size, and fonts come in
    // whole pixel sizes: take the one whose line height is nearest.
    QFont fonte = FonteBase(face);
    auto alturaEm = [&fonte](int pixels) {
        fonte.setPixelSize(pixels);
        return QFontMetricsF(fonte).height();
    };
    const double alvo = std::max(altura, 1);
    const int estimado =
        std::max(1, static_cast<int>(std::lround(alvo * 256.0 / std::max(alturaEm(256), 1.0))));
    int melhor = estimado;
    double erro = std::abs(alturaEm(estimado) - alvo);
    for (int pixels : {estimado - 1, estimado + 1}) {
        if (pixels < 1) continue;
        const double e = std::abs(alturaEm(pixels) - alvo);
        if (e < erro || (e == erro && pixels < melhor)) {
            melhor = pixels;
            erro = e;
        }
    }
    fonte.setPixelSize(melhor);
    QFont simples = fonte;
    simples.setStyleStrategy(QFont::PreferNoShaping);
    Fonte nova{fonte,
               simples,
               QFontMetrics(fonte),
               QFontMetrics(simples),
               std::max(altura, 1),
               QFontMetricsF(fonte).ascent(),
               QFontInfo(simples).fixedPitch(),
               {}};
    if (nova.fixa) nova.avancos.assign(LimiteSimples, -1);
    return fontes_.try_emplace(chave, std::move(nova)).first->second;
}

TelaQt::TelaQt(QPainter& pintor, FontesQt& fontes) : pintor_(pintor), fontes_(fontes) {
    caneta_ = QPen(Qt::black);
    caneta_.setWidth(1);
    caneta_.setJoinStyle(Qt::MiterJoin);
    pintor_.setPen(caneta_);
    pintor_.setBrush(pincel_);
    pintor_.setBackgroundMode(Qt::TransparentMode);
    pintor_.setRenderHint(QPainter::TextAntialiasing, true);
    pintor_.setRenderHint(QPainter::Antialiasing, false);
    pintor_.setFont(QGuiApplication::font());
}

void TelaQt::Suavizar(bool ligado) {
    if (ligado == suavizado_) return;
    pintor_.setRenderHint(QPainter::Antialiasing, ligado);
    suavizado_ = ligado;
}

void TelaQt::Contornar(bool ligado) {
    if (ligado == contorno_) return;
    pintor_.setPen(ligado ? caneta_ : QPen(Qt::NoPen));
    contorno_ = ligado;
}

void TelaQt::DefinirFonte(std::string_view face, int altura) {
    if (fonte_ != nullptr && altura == altura_ && face == face_) return;
    face_ = face;
    altura_ = altura;
    fonte_ = nullptr;
}

const FontesQt::Fonte& TelaQt::FonteAtual() {
    if (fonte_ == nullptr) fonte_ = &fontes_.Obter(face_, altura_);
    return *fonte_;
}

int TelaQt::LarguraTexto(std::string_view texto) {
    const FontesQt::Fonte& fonte = FonteAtual();
    const QString t = Texto(texto);
    if (!TextoSimples(t)) return fonte.metricas.horizontalAdvance(t);
    if (fonte.fixa) {
        if (const std::optional<int> largura = LarguraFixa(fonte, t)) return *largura;
    }
    return fonte.metricasSimples.horizontalAdvance(t);
}

// The cell height the font was chosen for, which is its line height.
int TelaQt::AlturaTexto(std::string_view) { return FonteAtual().altura; }

void TelaQt::EscreverTexto(int x, int y, std::string_view texto) {
    const FontesQt::Fonte& fonte = FonteAtual();
    const QString t = Texto(texto);
    const QFont* variante = TextoSimples(t) ? &fonte.simples : &fonte.fonte;
    if (variante != fontePintor_) {
        pintor_.setFont(*variante);
        fontePintor_ = variante;
    }
    // Text takes the pen's colour.
    Contornar(true);
    Suavizar(false);
    pintor_.drawText(QPointF(x, y + fonte.ascendente), t);
}

void TelaQt::DefinirPincel(Pincel pincel) {
    const QColor cor = pincel == Pincel::Branco ? QColor(Qt::white) : QColor(Qt::black);
    if (cor == pincel_) return;
    pincel_ = cor;
    pintor_.setBrush(pincel_);
}

void TelaQt::Retangulo(int x1, int y1, int x2, int y2) {
    // Sharp one-unit outlines: the outline runs on the first and the last covered unit.
    Contornar(true);
    Suavizar(false);
    pintor_.drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void TelaQt::RetanguloPreenchido(int x1, int y1, int x2, int y2) {
    // The brush without a pen covers the rectangle exactly, as a fill does.
    Contornar(false);
    Suavizar(false);
    pintor_.drawRect(QRect(x1, y1, x2 - x1, y2 - y1));
}

void TelaQt::Elipse(int x1, int y1, int x2, int y2) {
    Contornar(true);
    Suavizar(true);
    pintor_.drawEllipse(QRectF(x1 + 0.5, y1 + 0.5, x2 - x1 - 1, y2 - y1 - 1));
}
