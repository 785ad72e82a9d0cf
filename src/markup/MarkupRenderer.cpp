#include "markup/MarkupRenderer.h"

#include "data/Numbers.h"

#include <algorithm>
#include <optional>

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kTabBlanks = QStringLiteral("    ");
// A right-aligned column value ends this far before the column's right edge.
constexpr int kColumnGap = 13;

// The conversion rule of the program's number fields; a negative value is no
// position or size.
std::optional<int> ReadNumber(const QString& Digits, qsizetype Length) {
    if (Digits.size() != Length) return std::nullopt;
    const std::optional<int32_t> v = TryStrToInt(Digits.toStdString());
    if (!v || *v < 0) return std::nullopt;
    return *v;
}

std::optional<uint32_t> ReadHex8(const QString& Digits) {
    if (Digits.size() != 8) return std::nullopt;
    for (QChar c : Digits) {
        const char16_t u = c.unicode();
        if (!((u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F'))) return std::nullopt;
    }
    return Digits.toUInt(nullptr, 16);
}

}  // namespace

QStringList SplitMarkupLines(const QString& Text) {
    QStringList lines;
    qsizetype pos = 0;
    while (Text.indexOf(kCrLf, pos) >= 0) {
        if (QStringView(Text).mid(pos).startsWith(kCrLf)) {
            lines << QString();
            pos += 2;
        } else {
            // The line ends at its first CR, even a lone one, and the
            // character after that CR goes with it.
            const qsizetype cr = Text.indexOf(u'\r', pos);
            lines << Text.mid(pos, cr - pos);
            pos = cr + 2;
        }
    }
    lines << Text.mid(pos);
    return lines;
}

TMarkupRenderer::TMarkupRenderer(const TMarkupDialect& Dialect, const ITextMetrics& Metrics,
                                 const TMarkupDefaults& Defaults)
    : Font(Defaults.Font), Background(Defaults.Background), dialect_(Dialect), metrics_(Metrics), defaults_(Defaults) {
    Home();
}

void TMarkupRenderer::Home() {
    X = dialect_.LeftMargin;
    Y = dialect_.TopMargin;
}

void TMarkupRenderer::SetRowGeometry(int RowWidth, const std::array<int, 3>& ColumnRight) {
    rowWidth_ = RowWidth;
    columnRight_ = ColumnRight;
}

void TMarkupRenderer::Emit(TMarkupLine& Out, const QString& Text) {
    const int width = metrics_.TextWidth(Font, Text);
    if (alignColumn_ > 0) {
        X = columnRight_[alignColumn_ - 1] - kColumnGap - width;
        alignColumn_ = 0;
    }
    if (Text.isEmpty()) return;
    Out.Runs.push_back(TTextRun{X, Y, width, Text, Font, Background});
    X += width;
}

void TMarkupRenderer::ApplyHexColour(const QString& Which, const QString& Digits) {
    const std::optional<uint32_t> bgr = ReadHex8(Digits);
    const bool font = Which.compare(QLatin1String("F"), Qt::CaseInsensitive) == 0;
    if (!bgr) {
        // A bad font colour falls back to the default font colour; a bad
        // background to the default background, so the text stays readable.
        if (font)
            Font.Color = defaults_.Font.Color;
        else
            Background = defaults_.Background;
        return;
    }
    const QColor c(*bgr & 0xFF, (*bgr >> 8) & 0xFF, (*bgr >> 16) & 0xFF);
    if (font)
        Font.Color = c;
    else
        Background = c;
}

TMarkupLine TMarkupRenderer::DrawMarkupLine(QString Line) {
    TMarkupLine out;
    out.Y = Y;
    X = dialect_.LeftMargin;
    alignColumn_ = 0;
    if (dialect_.TrimTrailingBlanks) {
        qsizetype end = Line.size();
        while (end > 0 && Line[end - 1] == u' ') --end;
        Line.truncate(end);
    }
    if (Line.endsWith(u'~')) Line += u' ';

    QString pending;  // the tab's blanks
    QString literal;  // an unknown code, drawn with the next segment
    qsizetype pos = 0;
    for (qsizetype tilde; (tilde = Line.indexOf(u'~', pos)) >= 0;) {
        Emit(out, pending + literal + Line.mid(pos, tilde - pos));
        pending.clear();
        literal.clear();
        // A line never ends in a tilde, so a code character follows.
        const QChar code = Line[tilde + 1];
        pos = tilde + 2;
        const TCodeAction& action = dialect_.Action(code);
        switch (action.Kind) {
        case TCodeKind::Literal:
            literal = QStringLiteral("~") + code;
            break;
        case TCodeKind::Tab:
            pending = kTabBlanks;
            break;
        case TCodeKind::Reset:
            Font.Color = defaults_.Font.Color;
            Font.Size = defaults_.Font.Size;
            Font.Style = 0;
            Background = defaults_.Background;
            break;
        case TCodeKind::ResetColourStyle:
            Font.Color = defaults_.Font.Color;
            Font.Style = 0;
            break;
        case TCodeKind::SetStyle:
            Font.Style = action.Style;
            break;
        case TCodeKind::AddStyle:
            Font.Style |= action.Style;
            break;
        case TCodeKind::Colour:
            Font.Color = action.Colour;
            break;
        case TCodeKind::HexColour: {
            // Without F or B only the "C" is consumed; the rest is text.
            const QString which = Line.mid(pos, 1);
            if (which.compare(QLatin1String("F"), Qt::CaseInsensitive) == 0 ||
                which.compare(QLatin1String("B"), Qt::CaseInsensitive) == 0) {
                ApplyHexColour(which, Line.mid(pos + 1, 8));
                pos += 9;
            }
            break;
        }
        case TCodeKind::Position:
            if (const auto x = ReadNumber(Line.mid(pos, 4), 4)) X = *x;
            pos += 4;
            break;
        case TCodeKind::Size:
            // A size below 1 point draws nothing readable: keep the size.
            if (const auto size = ReadNumber(Line.mid(pos, 2), 2); size && *size >= 1) Font.Size = *size;
            pos += 2;
            break;
        case TCodeKind::FontName: {
            const qsizetype semicolon = Line.indexOf(u';', pos);
            if (semicolon < 0) {
                // Without its ";" the code is text, so the rest of the line
                // is not swallowed as a font name.
                literal = QStringLiteral("~") + code;
                break;
            }
            const QString name = Line.mid(pos, semicolon - pos);
            if (metrics_.CanSelectFont(name)) Font.Name = name;
            pos = semicolon + 1;
            break;
        }
        case TCodeKind::Blank:
            literal = QStringLiteral(" ");
            pos = tilde + 1;
            break;
        case TCodeKind::ThirdOfRow:
            X = rowWidth_ / 3;
            break;
        case TCodeKind::AlignColumn:
            alignColumn_ = action.Column;
            break;
        }
        pos = std::min(pos, Line.size());
    }
    Emit(out, pending + literal + Line.mid(pos));

    out.EndX = X;
    out.Advance = metrics_.TextHeight(Font);
    Y += out.Advance;
    return out;
}

std::vector<TMarkupLine> TMarkupRenderer::DrawText(const QString& Text) {
    std::vector<TMarkupLine> lines;
    for (const QString& line : SplitMarkupLines(Text)) lines.push_back(DrawMarkupLine(line));
    return lines;
}

TMarkupLine LayOutListRow(const TMarkupDialect& Dialect, const ITextMetrics& Metrics, const TMarkupDefaults& Defaults,
                          int RowWidth, const std::array<int, 3>& ColumnRight, const QString& Row) {
    TMarkupRenderer r(Dialect, Metrics, Defaults);
    r.SetRowGeometry(RowWidth, ColumnRight);
    return r.DrawMarkupLine(Row);
}
