<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="snow" tilewidth="512" tileheight="384" tilecount="41" columns="0">
 <tileoffset x="-4" y="4"/>
 <tile id="0"><image width="136" height="136" source="../art/land/snow/road-full.svg"/></tile>
 <tile id="1"><image width="136" height="136" source="../art/land/snow/road-top.svg"/></tile>
 <tile id="2"><image width="136" height="136" source="../art/land/snow/road-bottom.svg"/></tile>
 <tile id="3"><image width="136" height="136" source="../art/land/snow/road-side.svg"/></tile>
 <tile id="4"><image width="136" height="136" source="../art/land/snow/road-corner-top.svg"/></tile>
 <tile id="5"><image width="136" height="136" source="../art/land/snow/road-corner-bottom.svg"/></tile>
 <tile id="6"><image width="136" height="136" source="../art/land/snow/road-inner-top.svg"/></tile>
 <tile id="7"><image width="136" height="136" source="../art/land/snow/road-inner-bottom.svg"/></tile>
 <tile id="8"><image width="136" height="136" source="../art/land/snow/road-top-2.svg"/></tile>
 <tile id="9"><image width="136" height="136" source="../art/land/snow/road-bottom-2.svg"/></tile>
 <tile id="10"><image width="136" height="136" source="../art/land/snow/road-top-3.svg"/></tile>
 <tile id="11"><image width="136" height="136" source="../art/land/snow/road-bottom-3.svg"/></tile>
 <tile id="12"><image width="136" height="136" source="../art/land/snow/pool-full.svg"/></tile>
 <tile id="13"><image width="136" height="136" source="../art/land/snow/pool-top.svg"/></tile>
 <tile id="14"><image width="136" height="136" source="../art/land/snow/pool-bottom.svg"/></tile>
 <tile id="15"><image width="136" height="136" source="../art/land/snow/pool-side.svg"/></tile>
 <tile id="16"><image width="136" height="136" source="../art/land/snow/pool-corner-top.svg"/></tile>
 <tile id="17"><image width="136" height="136" source="../art/land/snow/pool-corner-bottom.svg"/></tile>
 <tile id="18"><image width="136" height="136" source="../art/land/snow/pool-inner-top.svg"/></tile>
 <tile id="19"><image width="136" height="136" source="../art/land/snow/pool-inner-bottom.svg"/></tile>
 <tile id="20"><image width="384" height="256" source="../art/land/snow/patch-light.svg"/></tile>
 <tile id="21"><image width="384" height="256" source="../art/land/snow/patch-dark.svg"/></tile>
 <tile id="22"><image width="128" height="128" source="../art/land/snow/mark-pebbles.svg"/></tile>
 <tile id="23"><image width="128" height="128" source="../art/land/snow/mark-specks.svg"/></tile>
 <tile id="24"><image width="128" height="128" source="../art/land/snow/mark-flagstones.svg"/></tile>
 <tile id="25"><image width="128" height="128" source="../art/land/snow/ripple.svg"/></tile>
 <tile id="26"><image width="256" height="128" source="../art/land/snow/drift.svg"/></tile>
 <tile id="27"><image width="128" height="128" source="../art/land/snow/tracks.svg"/></tile>
 <tile id="28"><image width="128" height="128" source="../art/land/snow/twigs.svg"/></tile>
 <tile id="29"><image width="128" height="128" source="../art/land/snow/flakes.svg"/></tile>
 <tile id="30"><image width="192" height="256" source="../art/land/snow/pine.svg"/></tile>
 <tile id="31"><image width="160" height="192" source="../art/land/snow/young-pine.svg"/></tile>
 <tile id="32"><image width="192" height="256" source="../art/land/snow/bare-tree.svg"/></tile>
 <tile id="33"><image width="128" height="128" source="../art/land/snow/rock.svg"/></tile>
 <tile id="34"><image width="256" height="160" source="../art/land/snow/boulders.svg"/></tile>
 <tile id="35"><image width="128" height="160" source="../art/land/snow/ice.svg"/></tile>
 <tile id="36"><image width="128" height="128" source="../art/land/snow/holly.svg"/></tile>
 <tile id="37"><image width="160" height="192" source="../art/land/snow/snowman.svg"/></tile>
 <tile id="38"><image width="288" height="192" source="../art/land/snow/igloo.svg"/></tile>
 <tile id="39"><image width="256" height="256" source="../art/land/snow/ruin.svg"/></tile>
 <tile id="40"><image width="512" height="384" source="../art/land/snow/lair.svg"/></tile>
</tileset>
