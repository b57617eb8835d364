// The warnings that no message slot holds, in the three languages.
#include "texts/WarningTexts.h"

#include "texts/MessageSlots.h"

// A yes/no question: the last sentence ties Yes to exporting anyway and No to leaving without
// export. The menu path and "Clearance to Material" stay in English in the French and Spanish
// texts too.
const WarningTexts RapidsAtSurfaceQuestionTexts = {{"The rapid moves between the cuts will travel at the surface of the material: the clearance to material is 0.\nTo lift the tool above the work, go to : Menu | Configuration -> Configuration and enter a \"Clearance to Material\".\n\nYes to Export anyway, No to Exit without export.",
    "Les déplacements rapides entre les coupes se feront à la surface du matériau : le dégagement au matériau est 0.\nPour lever l'outil au-dessus de la pièce, aller à : Menu | Configuration -> Configuration et entrer un \"Clearance to Material\".\n\nOui pour Exporter quand même, Non pour Quitter sans exporter.",
    "Los movimientos rápidos entre los cortes se harán sobre la superficie del material: la distancia al material es 0.\nPara levantar la herramienta sobre la pieza, vaya a : Menú | Configuration -> Configuration y entre una \"Clearance to Material\".\n\nOprima Sí para Exportar de todos modos, No para Salir sin exportar."}};
// The English and French captions start with spaces; the Spanish one does not.
const WarningTexts RapidsAtSurfaceCaptionTexts = {{"      Warning !",
    "      Attention !",
    "¡Precaución!"}};
// For a circular pocket around a circle given no Pocket Size; the one below is for a size whose
// passes leave the work area. Both say no pocket was made.
const WarningTexts OuterPocketNeedsSizeTexts = {{"A circular pocket around a circle needs a \"Pocket Size\": without one its passes would grow until they leave the work area.\nPlease enter a \"Pocket Size\" in the Pocket Wizard. No pocket was created.",
    "Une poche circulaire autour d'un cercle a besoin d'une taille (\"Pocket Size\") : sans elle ses passes grandiraient jusqu'à sortir de l'aire de machinage.\nVeuillez entrer une taille (\"Pocket Size\") dans le Pocket Wizard. Aucune poche n'a été créée.",
    "Un Bolsillo Circular alrededor de un círculo necesita un Tamaño (\"Pocket Size\"): sin él sus pasadas crecerían hasta salir del plano de trabajo.\nPor favor entre un Tamaño (\"Pocket Size\") en el Pocket Wizard. No se creó ningún bolsillo."}};
const WarningTexts OuterPocketLeavesWorkAreaTexts = {{"The passes of this circular pocket around a circle would leave the work area.\nPlease enter a smaller \"Pocket Size\" in the Pocket Wizard. No pocket was created.",
    "Les passes de cette poche circulaire autour d'un cercle sortiraient de l'aire de machinage.\nVeuillez entrer une taille (\"Pocket Size\") plus petite dans le Pocket Wizard. Aucune poche n'a été créée.",
    "Las pasadas de este Bolsillo Circular alrededor de un círculo saldrían del plano de trabajo.\nPor favor entre un Tamaño (\"Pocket Size\") más pequeño en el Pocket Wizard. No se creó ningún bolsillo."}};
// The same words as RapidsAtSurfaceCaptionTexts, kept as its own constant for the pocket warnings.
const WarningTexts OuterPocketCaptionTexts = {{"      Warning !",
    "      Attention !",
    "¡Precaución!"}};

// The refusals of the drawing tools and their windows, which have no French or
// Spanish wording yet.
const WarningTexts RectangleCornersCoincideTexts = EnglishEverywhere("The Square/Rectangle could not be created\nbecause the two points you enter coincide.\nAfter entering the 1st "
    "point, click on a\ndifferent location for the 2nd point.");
// Where the rectangle refuses points that coincide, the ellipse refuses points that are only too
// close.
const WarningTexts EllipseCornersTooCloseTexts = EnglishEverywhere("The ellipse could not be created\nbecause the two points are too close.\nAfter entering the 1st point, click "
    "on a\ndifferent location for the 2nd point.");
// Names the configuration field that sets the step, which must be greater than zero.
const WarningTexts EllipseStepNotPositiveTexts = EnglishEverywhere("The ellipse could not be created\nbecause the ellipse step size is not greater than zero.\nChange the "
    "[delta x increment] in the [TOLERANCE] tab of the configuration.");
const WarningTexts TabNotOnALineTexts = EnglishEverywhere("Please select a pointon a line to create a tab.");
// Covers a tab too big or too near an end; the next text covers nearness to an end alone.
const WarningTexts TabTooBigTexts = EnglishEverywhere("The Tab could not be created,\nbecause the tab dimension is to big\nor too close to one of the line end point.");
const WarningTexts TabTooCloseToAnEndTexts = EnglishEverywhere("The Tab could not be created,\nbecause it is to close\nto one of the line end point.");
const WarningTexts LeaderPointsCoincideTexts = EnglishEverywhere("The leader measuremnent could not be created\nbecause the two points you enter coincide.\n"
    "After entering the 1st point, click on a\ndifferent location for the 2nd point.");
// Automatic routing is refused while Keep Out of Routing is checked; the text names the menu item
// to uncheck.
const WarningTexts AutoRoutKeepOutTexts = EnglishEverywhere("To apply rout automatically, first uncheck the 'Keep Out of Routing'.\nGo to Menu [Option] -> [Keep Out of Routing]");
const WarningTexts PocketSizeInvalidTexts = EnglishEverywhere("The value entered for the \"Pocket Size\" is Invalid or Out of Range.\n"
    "Please enter a valid numerical value for the \"Pocket Size\".");
const WarningTexts TabSizeInvalidTexts = EnglishEverywhere("The value entered for the \"Tab Size\" is Invalid or Out of Range.\n"
    "Please enter a valid numerical value for the \"Tab Size\".");
// The pocket zone needs Window selection, while the circular and contour pockets below need
// Segment selection.
const WarningTexts PocketZoneNeedsWindowTexts = EnglishEverywhere("Before creating a pocket zone, you must have:\n|Select| -> |Window| checked in the main menu.");
const WarningTexts PocketNeedsSegmentTexts = EnglishEverywhere("Before creating a circular or contour pocket, you must have:\n|Select| -> |Segment| checked in the main menu.");
// The limit of 100000 objects is written into the text; it also states that none of the text is
// added when the limit would be passed.
const WarningTexts TextTooLargeTexts = EnglishEverywhere("The drawing cannot take this text: it would hold more than 100000 objects, the most it can hold. Nothing of "
    "the text was added.");
// The same 1% to 10000% range as SymbolScaleInvalidTexts.
const WarningTexts TextSizeInvalidTexts = EnglishEverywhere("You've entered an invalid : Scale Factor, Text Width, or Text Height.\n Please enter a scale factor between 1% "
    "and 10000%.");
const WarningTexts LeaderNeedsSegmentTexts = EnglishEverywhere("Before creating a leader, you must have:\n|Select| -> |Segment| checked in the main menu.");
const WarningTexts LeaderDimensionsInvalidTexts = EnglishEverywhere("One of the value entered for the \"Leader Dimensions\" is Invalid or Out of Range.\n"
    "Please enter a valid numerical value for the \"Learder Dimensions\".");
const WarningTexts SymbolScaleInvalidTexts = EnglishEverywhere("The Scale Factor you have enter is invalid.\n Please enter a scale factor between 1% and 10000%.");
// A caption with no leading spaces, for the English-only refusals above.
const WarningTexts PlainWarningCaptionTexts = EnglishEverywhere("Warning !");

// The fillet tool's refusals, which have no French or
// Spanish wording yet.
const WarningTexts FilletOutsideCornerTexts = EnglishEverywhere("The fillet could not be created!\nMove the mouse on the inside of the line intersection and "
    "click again.");
// Unlike the other fillet refusals, this one names parallel or in-line lines as its cause.
const WarningTexts FilletLinesInLineTexts = EnglishEverywhere("The fillet could not be created!\nThe two lines are parallel or in line: there is no corner "
    "to round.");
// For the object that was clicked to snap to; the one at 324 says the same of the connected
// object.
const WarningTexts FilletTooLargeForClickedTexts = EnglishEverywhere("The fillet could not be created!\nThe fillet radius may be too large. Try reducing "
    "the fillet radius.\nNo intersection to snap object found.");
// Pairs with FilletConnectedEndTooCloseTexts: one for the snap object's end, the other for the
// connected object's end.
const WarningTexts FilletClickedEndTooCloseTexts = EnglishEverywhere("The fillet could not be created!\nThe snap object end point is too close to the "
    "fillet end point.");
const WarningTexts FilletTooLargeForConnectedTexts = EnglishEverywhere("The fillet could not be created!\nThe fillet radius may be too large. Try "
    "reducing the fillet radius.\nNo intersection to connected object found.");
const WarningTexts FilletConnectedEndTooCloseTexts = EnglishEverywhere("The fillet could not be created!\nThe connected object end point is too close "
    "to the fillet end point.");
// Both this and the next text report that the radius went back to its default; only this one also
// names the bad entry.
const WarningTexts FilletRadiusInvalidTexts = EnglishEverywhere(
    "Fillet radius outside limits or Entry Invalid.\nFillet radius set to default value.");
const WarningTexts FilletRadiusDefaultTexts = EnglishEverywhere("Fillet radius set to default value.");
// Takes its English from TableFullText rather than from a literal written here.
const WarningTexts TableFullTexts = EnglishEverywhere(TableFullText);
