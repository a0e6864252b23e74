// Strict XML, or the relaxed reading of HTML pages: end tags may be missing and values unquoted.
#pragma once

enum class obXMLSyntax { Strict, Relaxed };
