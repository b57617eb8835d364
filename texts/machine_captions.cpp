// The unit-bearing Machine menu captions, metric and imperial, in the three
// languages.
#include "texts/MachineCaptions.h"

// clang-format off
const MachineCaptionTexts MetricMachineCaptions[MachineCaptionCount] = {
  {{"Work : 40.0cmx24.1cm", "Aire de Machinage : 40.0cmx24.1cm", "Plano : 40.0cmx24.1cm"}},
  {{"Work : 60.6cmx40.3cm", "Aire de Machinage : 60.6cmx40.3cm", "Plano : 60.6cmx40.3cm"}},
  {{"Custom : {W}cmx{H}cm", "Utilisateur : {W}cmx{H}cm", "A medida : {W}cmx{H}cm"}},
  {{"{T} : 0.3175cm", "Diamètre Mèche : 0.3175cm", "Diámetro de Taladro : 0.3175cm"}},
  {{"{T} : 0.4763cm", "Diamètre Mèche : 0.4763cm", "Diámetro de Taladro : 0.4763cm"}},
  {{"&Depth of Cut : 0.40cm", "&Profondeur de Coupe : 0.40cm", "&Profundidad de Corte : 0.40cm"}},
  {{"{T} : Custom {D}cm", "Diamètre Mèche : Utilisateur {D}cm", "Diámetro de Taladro    : {D}cm"}},
  {{"Depth of Cut : Custom {d}cm", "Profondeur de Coupe : Utilisateur {d}cm", "&Profundidad de Corte : {d}cm"}},
};

// Holds the same captions as MetricMachineCaptions, row for row, with inch figures: 15.750 by
// 9.500 is about 40.0 by 24.1 cm divided by 2.54, 0.125 and 0.1875 match 0.3175 and 0.4763 cm, and
// 0.157 matches 0.40 cm. Where the metric rows write cm, these rows write {M}. Like {W}, {H}, {D},
// {d} and {T}, that mark is not filled in here. Both tables are sized by MachineCaptionCount, so a
// row added to one needs its match in the other.
const MachineCaptionTexts ImperialMachineCaptions[MachineCaptionCount] = {
  {{"Work : 15.750{M}x9.500{M}", "Aire de Machinage : 15.750{M}x9.500{M}", "Plano : 15.750{M}x9.500{M}"}},
  {{"Work : 23.875{M}x15.875{M}", "Aire de Machinage : 23.875{M}x15.875{M}", "Plano : 23.875{M}x15.875{M}"}},
  {{"Custom : {W}{M}x{H}{M}", "Utilisateur : {W}{M}x{H}{M}", "A medida : {W}{M}x{H}{M}"}},
  {{"{T} : 0.125{M}", "Diamètre Mèche : 0.125{M}", "Diámetro de Taladro : 0.125{M}"}},
  {{"{T} : 0.1875{M}", "Diamètre Mèche : 0.1875{M}", "Diámetro de Taladro : 0.1875{M}"}},
  {{"&Depth of Cut : 0.157{M}", "&Profondeur de Coupe : 0.157{M}", "&Profundidad de Corte : 0.157{M}"}},
  {{"{T} : Custom {D}{M}", "Diamètre Mèche : Utilisateur {D}{M}", "Diámetro de Taladro : {D}{M}"}},
  {{"Depth of Cut : Custom {d}{M}", "Profondeur de Coupe : Utilisateur {d}{M}", "Profundidad de Corte : {d}{M}"}},
};
// clang-format on
