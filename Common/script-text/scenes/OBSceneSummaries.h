// Scene summaries travel in the stored text as objects at the end of their headings; in memory they live in the
// headings' paragraph runs. Both moves leave characters, selection and revision marks as they were, and redraw once.
#pragma once

class OBSPText;

// Every heading that has a paragraph run gets an object holding its summary.
void EmbedSceneSummaries(OBSPText& text);
// Every summary object goes, its text given to the run of its heading, which is made where missing.
void ExtractSceneSummaries(OBSPText& text);
