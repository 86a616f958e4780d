/*
 * Builds the template object tree and its lazy caches. Adding a child through the template Add
 * sets its parent and then calls ChildAdded, which lets a band record its header, footer and
 * detail bands. Compiled text and checkbox expressions are parsed on first use and cached; the
 * memo setters clear the cache.
 */
#include "platform/report/ReportObjects.h"

TfrxComponent::~TfrxComponent() = default;

TfrxComponent* TfrxComponent::FindObject(const QString& name) const
{
    // Search is depth-first: each child is tested before its own subtree, and only then the next
    // sibling. An empty name never matches.
    for (const auto& child : FObjects) {
        if (child->Name().compare(name, Qt::CaseInsensitive) == 0 && !child->Name().isEmpty())
            return child.get();
        if (TfrxComponent* found = child->FindObject(name))
            return found;
    }
    return nullptr;
}

void TfrxView::SetBounds(double left, double top, double width, double height)
{
    FLeft = left;
    FTop = top;
    FWidth = width;
    FHeight = height;
}

void TfrxMemoView::SetText(const QString& text)
{
    FText = text;
    // Resetting here makes the next Compiled call re-parse the text with the current flags.
    FCompiled.reset();
}

void TfrxMemoView::SetAllowExpressions(bool allow)
{
    FAllowExpressions = allow;
    FCompiled.reset();
}

void TfrxMemoView::SetAllowHTMLTags(bool allow)
{
    FAllowHtml = allow;
    FCompiled.reset();
}

const CompiledText& TfrxMemoView::Compiled() const
{
    if (!FCompiled)
        FCompiled = std::make_shared<CompiledText>(CompileText(FText, FAllowExpressions, FAllowHtml));
    return *FCompiled;
}

ExprPtr TfrxCheckBoxView::CompiledExpression() const
{
    QString source = expression.trimmed();
    if (source.startsWith(QLatin1Char('[')) && source.endsWith(QLatin1Char(']')))
        source = source.mid(1, source.size() - 2);
    if (source.isEmpty())
        return nullptr;
    // The cache is keyed by the stripped source. If ParseExpression throws, FCompiled stays empty,
    // so the next call parses again.
    if (!FCompiled || FCompiledFrom != source) {
        FCompiledFrom = source;
        FCompiled.reset();
        FCompiled = ParseExpression(source);
    }
    return FCompiled;
}

void TfrxBand::ChildAdded(TfrxComponent* child)
{
    if (child->Kind() != TfrxObjectKind::Band)
        return;
    auto* band = static_cast<TfrxBand*>(child);
    switch (band->BandKind()) {
    // When a band gets a second header or footer, the later one replaces the earlier.
    case TfrxBandKind::Header: header = band; break;
    case TfrxBandKind::Footer: footer = band; break;
    case TfrxBandKind::DetailData: details.push_back(band); break;
    default: break;
    }
}

TfrxBand* TfrxReportPage::FindBand(TfrxBandKind kind) const
{
    // Only direct children of the page are checked, so bands attached to other bands are not
    // found; the first band of the kind is returned.
    for (const auto& child : Objects())
        if (child->Kind() == TfrxObjectKind::Band && static_cast<TfrxBand*>(child.get())->BandKind() == kind)
            return static_cast<TfrxBand*>(child.get());
    return nullptr;
}
