#pragma once

// What an import does with a driver whose maker and model the library has already: write it over
// the library's file, take it under a name of its own beside that file, or leave it out.
enum class TDuplicateDriver { Replace, KeepBoth, Cancel };
