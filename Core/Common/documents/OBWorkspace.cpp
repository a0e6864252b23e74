/*
 * Turns the open documents into a numbered run of settings entries and back. Save ranks the
 * documents by window, keeps those whose file exists and hands the list over together with the
 * test for old keys. Open counts up from 1 until a number is missing, so both depend on KeyFor and
 * on numbering without gaps.
 */
#include "Core/Common/documents/OBWorkspace.h"

#include "Core/Common/documents/OBDocument.h"
#include "Core/Common/documents/OBWorkspaceHelper.h"
#include "Core/Common/files/OBFile.h"
#include "Core/Common/prefs/OBPreference.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

namespace {

// One or more digits must follow the stem, and nothing else: "WorkspaceFile12" passes,
// "WorkspaceFile" and "WorkspaceFile1a" do not.
bool IsWorkspaceKey(const std::string& key)
{
    const std::string stem = OBWorkspace::kKeyStem;
    if (key.size() <= stem.size() || key.compare(0, stem.size(), stem) != 0)
        return false;
    return std::all_of(key.begin() + static_cast<std::ptrdiff_t>(stem.size()), key.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

// Back-most first; documents without a helper keep the order they were opened in.
std::vector<const OBDocument*> DocumentsBackToFront()
{
    const std::vector<OBDocument*>& open = OBDocument::GetDocumentList();
    std::vector<std::pair<int, const OBDocument*>> ranked;
    for (const OBDocument* document : open) {
        const OBWorkspaceHelper* helper = OBWorkspaceHelper::Instance();
        ranked.emplace_back(helper ? helper->GetWindowIndex(*document) : 0, document);
    }
    // A higher index lies further back, so 0, 2, 1 becomes 2, 1, 0. The sort must be stable to
    // keep equal indexes in opening order.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<const OBDocument*> ordered;
    for (const auto& entry : ranked)
        ordered.push_back(entry.second);
    return ordered;
}

} // namespace

std::string OBWorkspace::KeyFor(int position)
{
    return kKeyStem + std::to_string(position);
}

void OBWorkspace::Save() const
{
    std::vector<std::pair<std::string, OBFile>> files;
    for (const OBDocument* document : DocumentsBackToFront()) {
        const OBFileSpec spec = document->GetFileSpec();
        // The number comes from the entries kept so far, not from the document's place: if the
        // second of three is skipped, the others get 1 and 2. A gap would end the list early in
        // Open.
        if (spec.Exists())
            files.emplace_back(KeyFor(static_cast<int>(files.size()) + 1), OBFile(spec));
    }
    OBPreference().ReplaceFiles(&IsWorkspaceKey, files);
}

bool OBWorkspace::Open() const
{
    std::vector<OBFileSpec> stored;
    const OBPreference preferences;
    for (int position = 1; preferences.Exists(KeyFor(position)); ++position) {
        // Left as the root when the stored file is gone.
        OBFile file(OBFileSpec(std::string("/")));
        preferences.GetFile(KeyFor(position), file);
        if (file.GetPath() != "/")
            stored.emplace_back(file.GetPath());
    }
    bool opened = false;
    // The list has been read in full by now, so nothing that opening a document does to the
    // settings can change it.
    for (const OBFileSpec& spec : stored) {
        if (spec.Exists()) {
            OBDocument::OpenFile(spec);
            opened = true;
        }
    }
    return opened;
}
