/*
 * Builds a tree of shared nodes from XML bytes and answers lookups on it. The parser keeps a stack
 * of open elements and hangs each new node under the last of them. The queries hand out handles
 * that share those nodes, so a handle to a subtree keeps it alive after the root's handle is gone.
 */
#include "plat/Xml.h"
#include <QXmlStreamReader>

Xml::Node::~Node()
{
    QList<std::shared_ptr<Node>> pending = std::move(kids);
    while (!pending.isEmpty()) {
        std::shared_ptr<Node> k = pending.takeLast();
        // A child that an Xml handle still holds keeps its own children.
        if (k.use_count() == 1) {
            // Nobody else holds this child, so its children join the queue before it dies. Its own
            // destructor then finds an empty list and goes no deeper.
            pending.append(std::move(k->kids));
            k->kids.clear();
        }
    }
}

QString Xml::name() const { return n ? n->name : QString(); }
QString Xml::text() const { return n ? n->text.trimmed() : QString(); }
QString Xml::attr(const QString& key) const { return n ? n->attrs.value(key) : QString(); }

Xml Xml::child(const QString& name) const
{
    if (n)
        for (const auto& k : n->kids)
            if (k->name == name)
                return Xml(k);
    return {};
}

Xml Xml::at(const QStringList& path) const
{
    Xml e = *this;
    for (const QString& p : path)
        e = e.child(p);
    return e;
}

QList<Xml> Xml::children() const
{
    QList<Xml> out;
    if (n)
        for (const auto& k : n->kids)
            out.append(Xml(k));
    return out;
}

QList<Xml> Xml::children(const QString& name) const
{
    QList<Xml> out;
    if (n)
        for (const auto& k : n->kids)
            if (k->name == name)
                out.append(Xml(k));
    return out;
}

int Xml::count() const { return n ? int(n->kids.size()) : 0; }

Xml Xml::parse(const QByteArray& bytes, QString* error)
{
    QXmlStreamReader r(bytes);
    std::shared_ptr<Node> root;
    QList<std::shared_ptr<Node>> stack;
    while (!r.atEnd()) {
        const auto tok = r.readNext();
        if (tok == QXmlStreamReader::StartElement) {
            // With 256 elements open, the 257th start tag is refused. The raised error makes the
            // check after the loop drop the whole tree.
            if (stack.size() >= MAX_DEPTH) {
                r.raiseError(QStringLiteral("elements nested deeper than %1").arg(MAX_DEPTH));
                break;
            }
            auto node = std::make_shared<Node>();
            node->name = r.name().toString();
            for (const auto& a : r.attributes())
                node->attrs.insert(a.name().toString(), a.value().toString());
            if (stack.isEmpty())
                root = node;
            else
                stack.last()->kids.append(node);
            stack.append(node);
        } else if (tok == QXmlStreamReader::EndElement) {
            if (!stack.isEmpty())
                stack.removeLast();
        } else if (tok == QXmlStreamReader::Characters) {
            // Text before and after a child element joins into one string of the parent.
            if (!stack.isEmpty())
                stack.last()->text += r.text();
        }
    }
    // Input cut short can leave a root and still be an error, so both are checked.
    if (r.hasError() || !root) {
        if (error)
            *error = r.hasError() ? r.errorString() : QStringLiteral("no root element");
        return {};
    }
    return Xml(root);
}
