/*
 * Walks the item tree of the canvas and collects a sentence for each fault it finds in the
 * controls and texts of the front-most screen. On the way down each item hands its children the
 * opacity, the clip and whether they can be scrolled, and these decide which checks apply. Sizes
 * are compared in canvas units, while places and colours are compared in the pixels of the
 * picture. The picture therefore has to show the window at its own size and in its present state.
 */
#include "support/audit.h"

#include "engine/quick/host.h"
#include "engine/ui/focus.h"

#include <QFontMetricsF>
#include <QJSValue>
#include <QRegularExpression>

#include <fmt/format.h>

namespace Quillon {
namespace {

// In canvas units, for a phone 360 pixels wide.
constexpr qreal UNITS_PER_PIXEL = Display::SHORT_SIDE / 360;
// A little under 44 pixels, so that a control of just that size does not fail through rounding.
constexpr qreal LEAST_CONTROL = 43.9 * UNITS_PER_PIXEL;
constexpr qreal LEAST_TEXT = 11.9 * UNITS_PER_PIXEL;
constexpr qreal LARGE_BOLD_TEXT = 18 * UNITS_PER_PIXEL;
// In canvas units; IsCutOff scales it before comparing scene rectangles.
constexpr qreal SLACK = 8;

constexpr double CONTRAST = 4.5;
constexpr double CONTRAST_WHEN_LARGE = 3;
// As a share of the smaller control's area.
constexpr qreal MOST_OVERLAP = 0.08;

// Undoes the sRGB curve of each channel and weighs them by how bright they look, from 0 for black
// to 1 for white.
double Luminance(QColor pColor) {
    const auto linear = [](double pValue) {
        return pValue <= 0.04045 ? pValue / 12.92 : std::pow((pValue + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(pColor.redF()) + 0.7152 * linear(pColor.greenF()) + 0.0722 * linear(pColor.blueF());
}

double Contrast(QColor pOne, QColor pOther) {
    // The added 0.05 keeps the division from meeting zero: black against white gives 1.05 / 0.05 =
    // 21, and equal colours give 1. The order of the two colours does not matter.
    const double one = Luminance(pOne) + 0.05, other = Luminance(pOther) + 0.05;
    return std::max(one / other, other / one);
}

/// The commonest colour in an area, other than the text's own.
QColor Ground(const QImage& pPicture, QRect pArea, QColor pText) {
    // Keeps the upper five bits of each channel, so that shades close together count as one:
    // 0x121314 and 0x101010 both fall under 0x101010. Each entry holds its count and the last
    // exact pixel seen.
    constexpr QRgb COARSE = 0xF8F8F8;
    std::map<QRgb, std::pair<int, QRgb>> counts;
    for (int y = pArea.top(); y <= pArea.bottom(); ++y) {
        for (int x = pArea.left(); x <= pArea.right(); ++x) {
            const QRgb pixel = pPicture.pixel(x, y);
            if ((pixel & COARSE) != (pText.rgb() & COARSE))
                counts[pixel & COARSE] = {counts[pixel & COARSE].first + 1, pixel};
        }
    }
    const auto most = std::ranges::max_element(counts, {}, [](const auto& pEntry) { return pEntry.second.first; });
    // With no pixel left to count, the text's own colour is returned. The contrast is then 1 and
    // the text is reported.
    return most == counts.end() ? pText : QColor(most->second.second);
}

/// A word wider than its text, which wrapping anywhere breaks in two. Rich text and other ways of wrapping are left
/// out.
QString BrokenWord(const QQuickItem& pText, qreal pSize) {
    constexpr int WRAP_ANYWHERE_IF_NEEDED = 4;
    if (pText.property("wrapMode").toInt() != WRAP_ANYWHERE_IF_NEEDED ||
        pText.property("textFormat").toInt() != Qt::PlainText)
        return {};
    auto font = pText.property("font").value<QFont>();
    // Measures at the size the text is really drawn in, which can be smaller than the font asks
    // for when the text shrinks to fit.
    font.setPixelSize(qRound(pSize));
    const QFontMetricsF metrics(font);
    static const QRegularExpression SPACE(QStringLiteral("\\s+"));
    for (const QString& word : pText.property("text").toString().split(SPACE, Qt::SkipEmptyParts)) {
        if (metrics.horizontalAdvance(word) > pText.width() + SLACK)
            return word;
    }
    return {};
}

// Good for one walk over one picture. It refers to the picture without owning it and asks for the
// reachable elements once, when it is made, so neither the picture nor the focus may change before
// the walk ends.
class Auditor {
public:
    explicit Auditor(const QImage& pPicture) : _picture(pPicture) {}

    // Takes its state by value, so that changes reach the children but not the siblings. Two
    // nested items of opacity 0.5 give their children 0.25.
    void Visit(QQuickItem& pItem, QRectF pClip, qreal pOpacity, bool pScrolls) {
        pOpacity *= pItem.opacity();
        if (!pItem.isVisible() || pOpacity < 0.01)
            return;
        // An element behind the front-most screen is not judged, but the walk still goes on to its
        // children.
        if (auto* element = qobject_cast<ElementItem*>(&pItem); element && Focus::Get().IsInFront(*element)) {
            // Halving the opacity marks everything inside a switched-off control as faded, so
            // CheckText leaves out the contrast of its text.
            if (element->IsControl() && !element->interactable)
                pOpacity /= 2;
            else if (element->IsControl())
                CheckControl(*element, pClip, pScrolls);
            else if (element->GetRole() == ElementItem::Label && !element->spokenValue.isEmpty())
                CheckText(*element, pClip, pOpacity, pScrolls);
        }
        // Applied after the item's own checks, because an item's clip cuts its children and not
        // itself.
        if (pItem.clip()) {
            pClip &= pItem.mapRectToScene(pItem.boundingRect());
            // Inside a scrolling area a part may lie beyond the edge and be scrolled into view, so
            // being cut off is no fault there.
            pScrolls |= pItem.inherits("QQuickFlickable") || pItem.property("followsFocus").toBool();
        }
        for (QQuickItem* child : pItem.childItems())
            Visit(*child, pClip, pOpacity, pScrolls);
    }

    std::vector<std::string> faults;

private:
    void Note(const ElementItem& pElement, std::string_view pFault) {
        // An element without a name is noted under its object's name, so that "has no name" can
        // still be traced to it.
        const std::string name = pElement.Name().isEmpty() ? pElement.Subject().objectName().toStdString()
                                                           : pElement.Name().left(40).toStdString();
        faults.push_back(fmt::format("'{}' {}", name, pFault));
    }

    bool IsCutOff(const QRectF& pArea, const QRectF& pClip) const {
        const qreal slack = SLACK * _pixelScale;
        return !pClip.adjusted(-slack, -slack, slack, slack).contains(pArea);
    }

    void CheckControl(ElementItem& pControl, const QRectF& pClip, bool pScrolls) {
        const QRectF area = pControl.SceneRect();
        // A control whose centre lies outside the clip counts as scrolled away and is not judged.
        if (!pControl.IsUsable() || !pClip.contains(area.center()))
            return;
        if (pControl.Name().isEmpty())
            Note(pControl, "has no name");
        if (std::ranges::count(_reachable, &pControl) == 0)
            Note(pControl, "is out of the keyboard's reach");
        if (const QSizeF size = pControl.Subject().size(); std::min(size.width(), size.height()) < LEAST_CONTROL)
            Note(pControl, fmt::format("is only {:.0f} x {:.0f}", size.width(), size.height()));
        if (!pScrolls && IsCutOff(area, pClip))
            Note(pControl, "is cut off");

        // Compares the visible part with those of the controls visited before, so an overlapping
        // pair is noted once, on the later one. If the smaller covers 50 x 50 = 2500, up to 200
        // may be shared. A control wholly inside another is taken as nested and passes.
        const QRectF shown = area & pClip;
        for (const auto& [other, place] : _controls) {
            const QRectF both = shown & place;
            const bool nested = shown.contains(place) || place.contains(shown);
            const qreal smaller = std::min(shown.width() * shown.height(), place.width() * place.height());
            if (!nested && both.width() * both.height() > MOST_OVERLAP * smaller)
                Note(pControl, fmt::format("overlaps '{}'", other->Name().toStdString()));
        }
        _controls.emplace_back(&pControl, shown);
    }

    void CheckText(const ElementItem& pLabel, const QRectF& pClip, qreal pOpacity, bool pScrolls) {
        const QQuickItem& text = pLabel.Subject();
        const QSizeF content(text.property("contentWidth").toReal(), text.property("contentHeight").toReal());
        const auto alignment = Qt::Alignment(text.property("horizontalAlignment").toInt());
        // The part of the free width that lies left of the text. A centred text 120 wide in a
        // label 200 wide starts at 80 * 0.5 = 40.
        const qreal share = alignment & Qt::AlignLeft ? 0 : alignment & Qt::AlignRight ? 1 : 0.5;
        const bool centred = text.property("verticalAlignment").toInt() == Qt::AlignVCenter;
        const QPointF corner((text.width() - content.width()) * share,
                             centred ? (text.height() - content.height()) / 2 : 0);
        const QRectF area = text.mapRectToScene(QRectF(corner, content));
        if (!pClip.contains(area.center()))
            return;

        // The size after any shrinking to fit, not the one the font asks for.
        const qreal size = text.property("fontInfo").value<QJSValue>().property("pixelSize").toNumber();
        if (size < LEAST_TEXT)
            Note(pLabel, fmt::format("is text of size {:.0f}", size));
        // Height gets more leeway than width, a third of the text size: text of size 30 may stand
        // 10 higher than its label.
        if (content.width() > text.width() + SLACK || content.height() > text.height() + size / 3)
            Note(pLabel, "does not fit its label");
        if (const QString word = BrokenWord(text, size); !word.isEmpty())
            Note(pLabel, fmt::format("breaks the word '{}'", word.toStdString()));
        if (!pScrolls && IsCutOff(area, pClip))
            Note(pLabel, "is cut off");

        // Text that is fading, switched off or outlined is not judged by its ground.
        if (pOpacity < 1 || text.property("style").toInt() != 0)
            return;
        const auto color = text.property("color").value<QColor>();
        // The last intersection keeps every pixel that Ground reads inside the picture.
        const QColor ground = Ground(_picture, (area & pClip).toRect() & _picture.rect(), color);
        if (Contrast(color, ground) < (size >= LARGE_BOLD_TEXT ? CONTRAST_WHEN_LARGE : CONTRAST))
            Note(pLabel,
                 fmt::format("has a contrast of {:.1f} on {}", Contrast(color, ground), ground.name().toStdString()));
    }

    const QImage& _picture;
    qreal _pixelScale = Host::Get().GetDisplay().PixelScale();
    std::vector<ElementItem*> _reachable = Focus::Get().Readable();
    std::vector<std::pair<const ElementItem*, QRectF>> _controls;
};

} // namespace

std::vector<std::string> AuditScreen(const QImage& pPicture) {
    Auditor auditor(pPicture);
    // The picture's edges are the first clip, so whatever lies off the screen is treated like
    // content that a container cuts off.
    auditor.Visit(Host::Get().Canvas(), pPicture.rect(), 1, false);
    return auditor.faults;
}

} // namespace Quillon
