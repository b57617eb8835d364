// The main menu as one table: each row is one entry, with its parent, its
// caption as stored in the layout, its captions in the three languages, its
// shortcut, the handler its choice runs and the tick a clean start gives it.
// Adding a command is one row and its handler.
#include <string>

#include "app/Nembrix1.h"
#include "texts/MessageTexts.h"

namespace {
using F = TForm_Nembrix;
using Item = TMenuItem* F::*;
using Handler = void (F::*)(TObject*);

// What a clean start (the constructor and both resets) does to an entry's tick.
enum class Tick { Kept, Off, On };

// The captions a language choice writes, in the order of the language index;
// none ({}): the entry keeps the caption it has. Each menu of the menu bar has
// an access key of its own in each language.
struct Wording {
  // Indexed by the language argument of writeMenuCaptions. A row that writes {} or lists fewer
  // strings than LanguageCount leaves the remaining pointers null by aggregate initialisation, and
  // writeMenuCaptions skips those entries one at a time.
  const char* Text[LanguageCount];
};

// createMainMenu reads the rows in table order and reaches a parent through its member pointer. A
// parent row must therefore come before every row that names it, since the member is only filled
// when the parent's own row is processed. The trailing fields have defaults, so most rows stop
// after tick and only the rows that need a hint, a hidden entry or a disabled entry spell them
// out.
struct CommandRow {
  // Points at a TForm_Nembrix member. createMainMenu stores the new TMenuItem there, and from then
  // on the rest of the form reaches the entry through that member.
  Item item;            // nullptr: a separator in the parent menu
  // Submenus nest to any depth this way. For example, UsingMouse1 names BasicOperation1, which
  // names QuickStartVideo1, which names Help1. Each of these appears earlier in the table than the
  // rows beneath it.
  Item parent;          // nullptr: a top-level menu
  // Passed to Add when the entry is created. It may be empty, as for the two Export rows of the
  // Machine menu. Those rows have no caption until writeMenuCaptions writes their language
  // wording.
  const char* caption;  // from the start until a language is chosen
  Wording words;        // from a language choice on
  // Built with Ctrl or CtrlAlt. createMainMenu only calls SetShortCut when the value is non-zero.
  int shortcut;         // 0: none
  // Wrapped in a lambda together with this and bound to OnClick. Several rows may share one
  // handler: Fillet, Ellipse and Square/Rectangle all use WizardToolClick.
  Handler handler;      // nullptr: a submenu, or an entry with no command yet
  // createMainMenu ignores this field; only tickDefaultOptions reads it.
  Tick tick;
  // Written only when non-null, so rows that keep the default make no SetHint call. The Pocket row
  // is the one that sets it.
  const char* hint = nullptr;
  // False hides the entry as soon as it is created, as for Hatch and 3D Rendering. Nothing in this
  // table shows those entries again.
  bool visible = true;
  // Only the Depth of Single Cut row sets this false, and that row also has no handler.
  bool enabled = true;  // false: shows information and cannot be chosen
};

// Lets a row in the constant table write Ctrl('C') instead of calling ShortCut with scCtrl itself.
constexpr int Ctrl(char key) { return ShortCut(key, scCtrl); }
// The same, with Ctrl and Alt both held. Draw and Zoom use this form while Edit uses Ctrl alone.
// So Ctrl+Alt+O (Zoom Out) and Ctrl+O (Automatic Contour Offseting) are different keys, as are
// Ctrl+Alt+E (Extent) and Ctrl+E (erase objects).
constexpr int CtrlAlt(char key) { return ShortCut(key, scCtrl | scAlt); }

// clang-format off
const CommandRow kCommands[] = {
  {&F::File1, nullptr, "&File",
   {"&File", "&Fichier", "&Archivo"}, 0, nullptr, Tick::Kept},
  {&F::Open1, &F::File1, "&Open",
   {"&Open", "&Ouvrir", "&Abrir"}, 0, &F::Open1Click, Tick::Kept},
  {&F::New1, &F::File1, "&New",
   {"&New", "&Nouveau", "&Nuevo"}, 0, &F::FileNewClickEvent, Tick::Kept},
  {&F::Import1, &F::File1, "&Import .DXF",
   {"&Import .DXF", "&Importer .DXF", "&Import .DXF"}, 0, &F::ImportDXFClickEvent, Tick::Kept},
  {&F::ExportDXF1, &F::File1, "Export .DXF",
   {"Export .DXF", "Exporter .DXF", "Exportar .DXF"}, 0, &F::FileExportDXFClickEvent, Tick::Kept},
  {&F::ImportGCode1, &F::File1, "Import G-Code", {}, 0, &F::ImportGCode1Click, Tick::Kept},
  {&F::Save2, &F::File1, "&Save",
   {"&Save", "&Enregistrer", "&Salvar"}, 0, &F::FileSaveClickEvent, Tick::Kept},
  {&F::Save1, &F::File1, "Save &As",
   {"Save &As", "Enregistrer &sous", "Salvar &Como"}, 0, &F::FileSaveAsClickEvent, Tick::Kept},
  {&F::Merge1, &F::File1, "&Merge",
   {"&Merge", "&Fusionner", "&Fusionar"}, 0, &F::Merge1Click, Tick::Kept},
  {&F::PrintSetup1, &F::File1, "Print &Setup",
   {"Print &Setup", "&Configuration de l'impression", "&Configurar Impresión"}, 0, &F::PrintSetup1Click, Tick::Kept},
  {&F::Print1, &F::File1, "&Print",
   {"&Print", "&Imprimer", "&Imprimir"}, 0, &F::Print1Click, Tick::Kept},
  {&F::Exit1, &F::File1, "&Exit",
   {"&Exit", "&Quitter", "&Salir"}, 0, &F::Exit1Click, Tick::Kept},

  {&F::Options1, nullptr, "Option",
   {"&Option", "&Option", "&Opción"}, 0, nullptr, Tick::Kept},
  {&F::Grid1, &F::Options1, "Grid",
   {"Grid", "Grille", "Cuadrícula"}, 0, &F::Grid1Click, Tick::Kept},
  {&F::GridIncrease, &F::Options1, "Grid Increase",
   {"Grid Increase", "Agrandir la grille", "Aumentar Cuadrícula"}, 0, &F::GridBiggerClick, Tick::Kept},
  {&F::GrigSmaller, &F::Options1, "Grid Decrease",
   {"Grid Decrease", "Réduire la grille", "Reducir Cuadrícula"}, 0, &F::GridSmallerClick, Tick::Kept},
  {&F::Snap1, &F::Options1, "Snap",
   {"Snap", "Rejoindre", "Snap"}, 0, nullptr, Tick::Kept},
  {&F::Nearest1, &F::Snap1, "Nearest*",
   {"&Nearest*", "&Plus proche*", "&Más Cercano*"}, 0, &F::SnapNearestClickEvent, Tick::Off},
  {&F::Center1, &F::Snap1, "Center",
   {"Center", "Centre", "Centro"}, 0, &F::SnapCenterClickEvent, Tick::On},
  {&F::Grid2, &F::Snap1, "Grid*",
   {"Grid*", "Grille*", "Cuadrícula*"}, 0, &F::SnapGridClickEvent, Tick::Off},
  {&F::MidPoint1, &F::Snap1, "MidPoint",
   {"MidPoint", "Milieu", "Punto Medio"}, 0, &F::SnapMidPointClickEvent, Tick::On},
  {&F::EndPoint1, &F::Snap1, "EndPoint",
   {"EndPoint", "Extrémité", "Extremo"}, 0, &F::SnapEndPointClickEvent, Tick::On},
  {&F::Vertex1, &F::Snap1, "Vertex",
   {"Vertex", "Sommet", "Vértice"}, 0, &F::SnapVertexClickEvent, Tick::Off},
  {&F::Tangent1, &F::Snap1, "Tangent",
   {"Tangent", "Tangente", "Tangente"}, 0, &F::Tangent1Click, Tick::Off},
  {&F::Point2, &F::Snap1, "Point",
   {"Point", "Point", "Punto"}, 0, &F::SnapPointClickEvent, Tick::Off},
  {&F::Intersection1, &F::Snap1, "Intersection*",
   {"Intersection*", "Intersection*", "Intersección*"}, 0, &F::Intersection1Click, Tick::Off},
  {&F::Duplicate1, &F::Options1, "&Duplicate",
   {"&Duplicate", "&Dédoubler", "&Duplicar"}, 0, &F::Duplicate1Click, Tick::On},
  {&F::InputRotation1, &F::Options1, "&Input Rotation",
   {"&Input Rotation", "&Entrer la rotation", "&Entrar Rotación"}, 0, &F::InputRotation1Click, Tick::On},
  {&F::InputTranslation1, &F::Options1, "&Input Translation",
   {"&Input Translation", "E&ntrer la translation", "E&ntrar Traslación"}, 0, &F::InputTranslation1Click, Tick::Off},
  {&F::Tangent2pts1, &F::Options1, "2 Points +&Tangent",
   {"2 Points +&Tangent", "2 Points +&Tangente", "2 Puntos +&Tangente"}, 0, &F::Tangent2pts1Click, Tick::Off},
  {&F::KeepOut1, &F::Options1, "Keep Out", {}, 0, &F::KeepOut1Click, Tick::Kept},

  {&F::Draw1, nullptr, "&Draw",
   {"&Draw", "&Dessiner", "&Dibujar"}, 0, nullptr, Tick::Kept},
  {&F::Line1, &F::Draw1, "&Line",
   {"&Line", "&Ligne", "&Línea"}, CtrlAlt('L'), &F::DrawLineClickEvent, Tick::Kept},
  {&F::Arc1, &F::Draw1, "&Circle, Arc",
   {"&Circle,Arc", "&Cercle,Arc", "&Círculo,Arco"}, CtrlAlt('C'), &F::DrawArcClickEvent, Tick::Kept},
  {&F::Spine1, &F::Draw1, "P&arabola",
   {"P&arabola", "P&arabole", "P&arábola"}, CtrlAlt('A'), &F::DrawSpineClickEvent, Tick::Kept},
  {&F::Point1, &F::Draw1, "&Point",
   {"&Point", "&Point", "&Punto"}, CtrlAlt('P'), &F::DrawPointClickEvent, Tick::Kept},

  {&F::Edit11, nullptr, "&Edit",
   {"&Edit", "&Modifier", "&Editar"}, 0, nullptr, Tick::Kept},
  {&F::Copy1, &F::Edit11, "&Copy -> Paste (duplicate=ON) | Move (duplicate=OFF)",
   {"&Copy -> Paste (duplicate=ON) | Move (duplicate=OFF)",
    "&Copier -> Coller (dédoubler=ON) | Déplacer (dédoubler=OFF)",
    "&Copiar -> Pegar (duplicar=ON) | Mover (duplicar=OFF)"}, Ctrl('C'), &F::Copy1Click, Tick::Kept},
  {&F::Rotate1, &F::Edit11, "&Rotate",
   {"&Rotate", "&Pivoter", "&Rotar"}, Ctrl('R'), &F::Rotate1Click, Tick::Kept},
  {&F::Mirror1, &F::Edit11, "&Mirror",
   {"&Mirror", "&Miroir", "R&eflejar"}, Ctrl('M'), &F::Mirror1Click, Tick::Kept},
  {&F::Break1, &F::Edit11, "&Break",
   {"&Break", "C&ouper", "C&ortar"}, Ctrl('B'), &F::Break1Click, Tick::Kept},
  {&F::Scale1, &F::Edit11, "&Scale",
   {"&Scale", "&Échelle", "E&scalar"}, Ctrl('S'), &F::ScaleClick, Tick::Kept},
  {&F::Protrusion1, &F::Edit11, "&Protrusion",
   {"&Protrusion", "P&rotrusion", "P&rotrusión"}, Ctrl('P'), &F::Protrusion1Click, Tick::Kept},
  {&F::Attributes1, &F::Edit11, "&Attributes",
   {"&Attributes", "&Attributs", "&Atributos"}, Ctrl('A'), &F::Attributes1Click, Tick::Kept},
  {&F::Undo2, &F::Edit11, "&Undo",
   {"&Undo", "&Annuler", "&Deshacer"}, Ctrl('Z'), &F::Undo2Click, Tick::Kept},
  {&F::Redo1, &F::Edit11, "R&edo : F9 [Rotation, Copy->Paste | Move, Protrusion]",
   {"R&edo : F9 [Rotation, Copy->Paste | Move, Protrusion]",
    "R&épéter : F9 [Rotation, Copier->Coller | Déplacer, Protrusion]",
    "R&epetir : F9 [Rotación, Copiar->Pegar | Mover, Protrusión]"}, 0, &F::Redo1Click, Tick::Kept},
  {&F::AutomaticContourOffseting1, &F::Edit11, "Automatic Contour &Offseting",
   {"Automatic Contour &Offseting",
    "Décalage automatique du c&ontour",
    "Automatic Contour &Offseting"}, Ctrl('O'), &F::AutoContOffsetClick, Tick::Kept},

  {&F::Wizard1, nullptr, "&Wizard", {}, 0, nullptr, Tick::Kept},
  {&F::Pocket1, &F::Wizard1, "Pocket | Tab", {}, 0, &F::Pocket1Click, Tick::Kept,
   "Create a Inner Pocket Bound by Keep Out Object(s)"},
  {&F::Text1, &F::Wizard1, "Text", {}, 0, &F::TextOnClickEvent, Tick::Kept},
  {&F::Leader1, &F::Wizard1, "Leader", {}, 0, &F::LeaderOnClickEvent, Tick::Kept},
  {&F::Hatch1, &F::Wizard1, "Hatch", {}, 0, &F::HatchOnClickEvent, Tick::Kept, nullptr, false},
  {nullptr, &F::Wizard1, "-", {}, 0, nullptr, Tick::Kept},
  {&F::Fillet1, &F::Wizard1, "Fillet", {}, 0, &F::WizardToolClick, Tick::Kept},
  {&F::Ellipse1, &F::Wizard1, "Ellipse", {}, 0, &F::WizardToolClick, Tick::Kept},
  {&F::SquareRectangle1, &F::Wizard1, "Square/Rectangle", {}, 0, &F::WizardToolClick, Tick::Kept},
  {nullptr, &F::Wizard1, "-", {}, 0, nullptr, Tick::Kept},
  {&F::ElectricalSymbol1, &F::Wizard1, "Electrical Symbol", {}, 0, &F::ElecSymbOnClickEvent, Tick::Kept},
  {&F::MechanicalSymbol1, &F::Wizard1, "Mechanical Symbol", {}, 0, &F::MechSymbOnClickEvent, Tick::Kept},
  {&F::DraftingSymbol1, &F::Wizard1, "Drafting Symbol", {}, 0, &F::DraftingSymbOnClickEvent, Tick::Kept},
  {&F::DrawingTemplate1, &F::Wizard1, "Drawing Template", {}, 0, &F::DrawingTemplateOnClickEvent, Tick::Kept},

  {&F::Select1, nullptr, "&Select",
   {"&Select", "&Sélectionner", "&Seleccionar"}, 0, nullptr, Tick::Kept},
  {&F::Segment1, &F::Select1, "&Segment",
   {"&Segment", "&Segment", "&Segmento"}, 0, &F::Segment1Click, Tick::On},
  {&F::Window1, &F::Select1, "&Window",
   {"&Window", "&Fenêtre", "&Ventana"}, 0, &F::Window1Click, Tick::Off},

  {&F::Zoom1, nullptr, "&Zoom",
   {"&Zoom", "&Zoom", "Ag&randar"}, 0, nullptr, Tick::Kept},
  {&F::x151, &F::Zoom1, "&x 2.0",
   {"&x 2.0", "&x 2.0", "&x 2.0"}, CtrlAlt('X'), &F::Factor1Click, Tick::Kept},
  {&F::Window2, &F::Zoom1, "&Window",
   {"&Window", "&Fenêtre", "&Ventana"}, CtrlAlt('W'), &F::Window2Click, Tick::Kept},
  {&F::Unzoom1, &F::Zoom1, "Zoom &Out",
   {"Zoom &Out", "Zoom &arrière", "&Reducir"}, CtrlAlt('O'), &F::Unzoom1Click, Tick::Kept},
  {&F::Extent1, &F::Zoom1, "E&xtent", {}, CtrlAlt('E'), &F::ZoomExtentClick, Tick::Kept},
  {&F::Reset1, &F::Zoom1, "&Reset",
   {"&Reset", "&Réinitialiser", "Re&iniciar"}, CtrlAlt('R'), &F::Reset1Click, Tick::Kept},

  {&F::Erase1, nullptr, "E&rase",
   {"E&rase", "&Effacer", "&Borrar"}, 0, nullptr, Tick::Kept},
  {&F::Segment2, &F::Erase1, "&Object(s)",
   {"&Object(s)", "&Objet(s)", "&Objeto(s)"}, Ctrl('E'), &F::EraseSegmentClickEvent, Tick::Kept},
  {&F::Routs1, &F::Erase1, "&Rout(s)",
   {"&Rout(s)", "&Usinage(s)", "&Tallado(s)"}, 0, &F::Routs1Click, Tick::Kept},

  {&F::Units1, nullptr, "&Units",
   {"&Units", "&Unités", "&Unidades"}, 0, nullptr, Tick::Kept},
  {&F::Metric1, &F::Units1, "&Metric",
   {"&Metric", "&Métriques", "&Métricas"}, 0, &F::UnitMetricClickEvent, Tick::Kept},
  {&F::Imperial1, &F::Units1, "&Imperial",
   {"&Imperial", "&Impériales", "&Imperiales"}, 0, &F::UnitImperialClickEvent, Tick::Kept},

  {&F::View1, nullptr, "&View",
   {"&View", "&Affichage", "&Modo de Ver"}, 0, nullptr, Tick::Kept},
  {&F::InfoF11, &F::View1, "&Info         : F1",
   {"&Info         : F1", "&Info         : F1", "&Información  : F1"}, 0, &F::InfoF11Click, Tick::Kept},
  {&F::Tip1, &F::View1, "&Tip          : F5",
   {"&Tip          : F5", "&Dialog   : F5", "&Diálogo   : F5"}, 0, &F::Tip1Click, Tick::Kept},
  {&F::PropertiesF71, &F::View1, "&Options  : F7",
   {"&Options  : F7", "&Options  : F7", "&Opciones  : F7"}, 0, &F::PropertiesF71Click, Tick::Kept},
  {&F::RoutElements1, &F::View1, "&Show Rout",
   {"&Show Rout", "&Afficher l'usinage", "&Mostrar Tallado"}, 0, &F::RoutElements1Click, Tick::On},
  {&F::ShowRoutArrow1, &F::View1, "Display Rout &Arrow", {}, 0, &F::DisplayRoutArrowClicked, Tick::Off},
  {&F::Refresh2, &F::View1, "&Refresh",
   {"&Refresh", "&Rafraîchir", "&Refrescar"}, 0, &F::Refresh2Click, Tick::Kept},
  {&F::N3DRendering1, &F::View1, "3D Rendering", {}, 0, &F::N3DRendering1Click, Tick::Kept, nullptr, false},

  {&F::Machine1, nullptr, "&Machine",
   {"&Machine", "Mac&hinage", "Ma&quinar"}, 0, nullptr, Tick::Kept},
  {&F::MaterialSelection1, &F::Machine1, "Material Selection",
   {"Material Selection", "Choix du Matériau", "Selección de Material"}, 0, &F::MaterialSelect, Tick::Kept},
  {&F::Work12x16, &F::Machine1, "Work : 40.0cmx24.1cm", {}, 0, &F::Work12x16Click, Tick::Kept},
  {&F::Work24x32, &F::Machine1, "Work : 60.6cmx40.3cm", {}, 0, &F::Work24x32Click, Tick::Kept},
  {&F::WorkCustom2, &F::Machine1, "Work : Custom", {}, 0, &F::WorkCustom2Click, Tick::Kept},
  {&F::BiteDremel181, &F::Machine1, "Drill Diameter : 0.3175cm", {}, 0, &F::BiteDremel181Click, Tick::Kept},
  {&F::DrillDiameter04763cm1, &F::Machine1, "Drill Diameter : 0.4763cm", {}, 0, &F::DrillDiameter04763cm1Click, Tick::Kept},
  {&F::DrillCustom1, &F::Machine1, "Drill Diameter : Custom", {}, 0, &F::DrillCustom1Click, Tick::Kept},
  {&F::DepthofCut500cm1, &F::Machine1, "&Depth of Cut : 0.40cm", {}, 0, &F::DepthofCut500cm1Click, Tick::Kept},
  {&F::DepthofCut1, &F::Machine1, "Depth of &Cut : Custom ", {}, 0, &F::DepthofCut1Click, Tick::Kept},
  // The depth of one roughing pass, shown, not chosen: it is set with the depth of cut.
  {&F::DepthofSingleCutcm, &F::Machine1, "Depth of Single Cut : 0.40cm", {}, 0, nullptr, Tick::Kept, nullptr, true, false},
  {&F::ThreadHole1, &F::Machine1, "Thread &Hole",
   {"Thread &Hole", "&Trou fileté", "&Agujero Roscado"}, 0, nullptr, Tick::Kept},
  {&F::none1, &F::ThreadHole1, "none",
   {"none", "aucun", "ninguno"}, 0, &F::none1Click, Tick::Kept},
  {&F::SmoothEdges1, &F::Machine1, "&Smooth Rough Edges and Clean",
   {"&Smooth Rough Edges and Clean",
    "&Lisser les arêtes rugueuses et nettoyer",
    "&Suavizar Bordes Ásperos y Limpiar"}, 0, &F::SmoothEdges1Click, Tick::Kept},
  {&F::Rout1, &F::Machine1, "Rout &Automatically",
   {"&Rout Automatically", "&Machinage automatique", "&Tallar Automáticamente"}, 0, &F::Rout1Click, Tick::Kept},
  {&F::RoutSemiAutomatic1, &F::Machine1, "Rout Semi-Automa&tically",
   {"Rout Semi-Automa&tically",
    "Machinage semi-automa&tique",
    "Tallar Semi-Automá&ticamente"}, Ctrl('T'), &F::RoutSemiAutoClick, Tick::Kept},
  {&F::Export1, &F::Machine1, "",
   {"&Export '.rs' and G-Code '.nc' for CNC Milling",
    "&Exporter '.rs' et G-Code '.nc' pour CNC Fraisage",
    "&Exportar '.rs' y G-Code '.nc' para CNC Molienda"}, 0, &F::Export1Click, Tick::Kept},
  {&F::Export2, &F::Machine1, "",
   {"E&xport '.rs' and G-Code '.nc' for CNC Lathe",
    "E&xporter '.rs' et G-Code '.nc' pour CNC Tour",
    "E&xportar '.rs' y G-Code '.nc' para CNC Torno"}, 0, &F::Export2Click, Tick::Kept},

  {&F::Configuration1, nullptr, "Confi&guration", {}, 0, nullptr, Tick::Kept},
  {&F::Configuration2, &F::Configuration1, "Confi&guration", {}, 0, &F::Configuration1Click, Tick::Kept},

  {&F::Transmit1, nullptr, "&Communicate",
   {"&Communicate", "&Communiquer", "&Comunicar"}, 0, nullptr, Tick::Kept},
  {&F::ComputeCost1, &F::Transmit1, "&Compute Cost",
   {"&Compute Cost", "&Calculer coût", "&Computar Costo"}, 0, &F::ComputeCost1Click, Tick::Kept},

  {&F::Language1, nullptr, "&Language",
   {"&Language", "&Langue", "&Idioma"}, 0, nullptr, Tick::Kept},
  {&F::English1, &F::Language1, "&English",
   {"&English", "&English", "&English"}, 0, &F::English1Click, Tick::Kept},
  {&F::French1, &F::Language1, "&Fran\xC3\xA7" "ais",
   {"&Français", "&Français", "&Français"}, 0, &F::French1Click, Tick::Kept},
  {&F::Spanish1, &F::Language1, "&Espa\xC3\xB1ol",
   {"&Español", "&Español", "&Español"}, 0, &F::Spanish1Click, Tick::Kept},

  {&F::Help1, nullptr, "&Help",
   {"&Help", "A&ide", "A&yuda"}, 0, nullptr, Tick::Kept},
  {&F::HelpTopics1, &F::Help1, "&Help Topics",
   {"&Help Topics", "&Rubriques d'aide", "&Temas de Ayuda"}, 0, &F::HelpTopics1Click, Tick::Kept},
  {&F::QuickStartVideo1, &F::Help1, "Quick Start &Video", {}, 0, nullptr, Tick::Kept},
  {&F::BasicOperation1, &F::QuickStartVideo1, "&Basic Operation", {}, 0, nullptr, Tick::Kept},
  {&F::UsingMouse1, &F::BasicOperation1, "Using the &Mouse", {}, 0, &F::UsingMouseClkEvent, Tick::Kept},
  {&F::UsingShortcuts1, &F::BasicOperation1, "Using &Shortcuts", {}, 0, &F::UsingShortcutClkEvent, Tick::Kept},
  {&F::UsingZoom1, &F::BasicOperation1, "Using the &Zoom", {}, 0, &F::UsingZoomClkEvent, Tick::Kept},
  {&F::UsingSnap1, &F::BasicOperation1, "Using the &Snap", {}, 0, &F::UsingSnapClkEvent, Tick::Kept},
  {&F::DrawingObjects1, &F::BasicOperation1, "&Drawing Objects", {}, 0, &F::DrawObjectsClkEvent, Tick::Kept},
  {&F::ObjectInfo1, &F::BasicOperation1, "Using Object &Info.", {}, 0, &F::ObjectInfoClkEvent, Tick::Kept},
  {&F::ImportaDXFFile1, &F::BasicOperation1, "&Import a .DXF File", {}, 0, &F::ImportDXFClkEvent, Tick::Kept},
  {&F::ExportaDXFFile1, &F::BasicOperation1, "&Export a . DXF File", {}, 0, &F::ExportDXFClkEvent, Tick::Kept},
  {&F::AdvancedTopics1, &F::QuickStartVideo1, "&Advanced Topics", {}, 0, nullptr, Tick::Kept},
  {&F::ChangingAttributes1, &F::AdvancedTopics1, "Changing &Attributes", {}, 0, &F::ChangeAttributesClkEvent, Tick::Kept},
  {&F::CreateaPocket1, &F::AdvancedTopics1, "Create a &Pocket", {}, 0, &F::CreatePocketClkEvent, Tick::Kept},
  {&F::UsingdxfLetters1, &F::AdvancedTopics1, "Using .dxf &Letters", {}, 0, &F::UsingLettersClkEvent, Tick::Kept},
  {&F::Routing1, &F::QuickStartVideo1, "&Routing", {}, 0, nullptr, Tick::Kept},
  {&F::RoutingaLetter1, &F::Routing1, "Routing a &Letter", {}, 0, &F::RoutLetterClkEvent, Tick::Kept},
  {&F::UsingAutomaticOffset1, &F::Routing1, "Using Automatic &Offset", {}, 0, &F::AutoOffsetClkEvent, Tick::Kept},
  {&F::ExportGCode1, &F::Routing1, "&Export G-Code", {}, 0, &F::ExportGCodeClkEvent, Tick::Kept},
  {&F::MergingaPart1, &F::Routing1, "&Merging a Part", {}, 0, &F::MergePartClkEvent, Tick::Kept},
  {&F::GCode1, &F::QuickStartVideo1, "&G-Code", {}, 0, nullptr, Tick::Kept},
  {&F::G00andG011, &F::GCode1, "G0&0 and G01", {}, 0, &F::G00andG011Click, Tick::Kept},
  {&F::G90andG911, &F::GCode1, "G&90 and G91", {}, 0, &F::G90andG911Click, Tick::Kept},
  {&F::G02andG031, &F::GCode1, "G0&2 and G03", {}, 0, &F::G02andG031Click, Tick::Kept},
  {&F::G20andG211, &F::GCode1, "G20 and G2&1", {}, 0, &F::G20andG211Click, Tick::Kept},
  {&F::G64andG611, &F::GCode1, "G&64 and G61", {}, 0, &F::G64andG611Click, Tick::Kept},
  {&F::Miscellaneous1, &F::GCode1, "&Miscellaneous", {}, 0, &F::Miscellaneous1Click, Tick::Kept},
  {&F::About1, &F::Help1, "&About Nembrix",
   {"&About Nembrix", "À &propos de Nembrix", "&Acerca de Nembrix"}, 0, &F::About1Click, Tick::Kept},
};
// clang-format on

// The word before the tap number of the Thread Hole entries.
const Wording kTap = {"Tap #", "Taraud #", "Macho #"};

}  // namespace

// Builds the whole menu bar in one pass over kCommands, then appends the tap entries, then
// installs the menu on the form. tickDefaultOptions and writeMenuCaptions dereference the member
// pointers and TapItems filled here, so this must run before either of them.
void TForm_Nembrix::createMainMenu() {
  // Rows whose parent is null are added straight to this menu bar, in table order.
  MainMenu1 = new TMainMenu();
  // Children are appended in the order their rows appear. Moving a row in the table therefore
  // moves its entry within its menu, and the menu bar order follows the order of the top-level
  // rows.
  for (const CommandRow& row : kCommands) {
    // A null item marks a separator, which has no member to fill. Its parent already exists
    // because the parent's row came earlier, as with the two dividers in the Wizard menu.
    if (!row.item) {
      (this->*row.parent)->AddSeparator();
      // Nothing else in a separator row is used, including its "-" caption and its tick.
      continue;
    }
    // A child goes under the item already stored in its parent's member; a top-level row goes onto
    // MainMenu1. The text used here is the start-up caption, not a language wording.
    TMenuItem* item = row.parent ? (this->*row.parent)->Add(row.caption) : MainMenu1->Add(row.caption);
    // The item is stored before the rows beneath it are reached, which is what lets those later
    // rows name it as their parent.
    this->*row.item = item;
    // For example, Line receives CtrlAlt('L'), while Open, whose shortcut is 0, receives none.
    if (row.shortcut) item->SetShortCut(row.shortcut);
    if (row.hint) item->SetHint(row.hint);
    // The visible and enabled states are only changed away from their defaults, so a row that
    // keeps both struct defaults makes neither call.
    if (!row.visible) item->SetVisible(false);
    if (!row.enabled) item->SetEnabled(false);
    // The member-function pointer is copied into the lambda. Rows with no handler, such as every
    // submenu and the Depth of Single Cut entry, get no OnClick.
    if (Handler h = row.handler) item->OnClick = [this, h](TObject* s) { (this->*h)(s); };
  }
  // The eighteen taps follow "none" in the Thread Hole menu.
  for (int i = 0; i < 18; ++i) {
    // The caption is always English here, whatever language is active; writeMenuCaptions rebuilds
    // it from kTap. The entries land after none1 because none1's row was added in the loop above,
    // and they run from "Tap #1" to "Tap #18".
    TapItems[i] = ThreadHole1->Add("Tap #" + std::to_string(i + 1));
    // i is captured by value, so each entry calls TapClick with its own number from 1 to 18.
    // Capturing by reference would leave every lambda reading the loop variable after the loop has
    // ended.
    TapItems[i]->OnClick = [this, i](TObject*) { TapClick(i + 1); };
  }
  // The menu is installed only once every entry and handler exists.
  SetMenu(MainMenu1);
}

// Sets the check mark on every row whose tick is On or Off and leaves Kept rows untouched, so a
// reset does not disturb entries whose state is managed elsewhere. Afterwards, under Snap, Center,
// MidPoint and EndPoint are ticked, while Nearest, Grid, Vertex, Tangent, Point and Intersection
// are not. Separator rows are skipped because they have no member.
void TForm_Nembrix::tickDefaultOptions() {
  for (const CommandRow& row : kCommands)
    if (row.item && row.tick != Tick::Kept) (this->*row.item)->SetChecked(row.tick == Tick::On);
}

// language must lie in 0 to LanguageCount - 1 because it indexes Text directly. For example,
// language 1 gives File1 "&Fichier", while ImportGCode1, whose wording is {}, keeps "Import
// G-Code" or whatever caption was last set on it.
void TForm_Nembrix::writeMenuCaptions(int language) {
  for (const CommandRow& row : kCommands)
    if (row.item && row.words.Text[language]) (this->*row.item)->SetCaption(row.words.Text[language]);
  // Each tap caption is rebuilt from the language's word and the number i + 1. For example,
  // language 2 and i = 4 give "Macho #5".
  for (int i = 0; i < 18; ++i) TapItems[i]->SetCaption(kTap.Text[language] + std::to_string(i + 1));
}
