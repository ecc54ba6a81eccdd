<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="swamp" tilewidth="512" tileheight="384" tilecount="43" columns="0">
 <tileoffset x="-4" y="4"/>
 <tile id="0"><image width="136" height="136" source="../art/land/swamp/road-full.svg"/></tile>
 <tile id="1"><image width="136" height="136" source="../art/land/swamp/road-top.svg"/></tile>
 <tile id="2"><image width="136" height="136" source="../art/land/swamp/road-bottom.svg"/></tile>
 <tile id="3"><image width="136" height="136" source="../art/land/swamp/road-side.svg"/></tile>
 <tile id="4"><image width="136" height="136" source="../art/land/swamp/road-corner-top.svg"/></tile>
 <tile id="5"><image width="136" height="136" source="../art/land/swamp/road-corner-bottom.svg"/></tile>
 <tile id="6"><image width="136" height="136" source="../art/land/swamp/road-inner-top.svg"/></tile>
 <tile id="7"><image width="136" height="136" source="../art/land/swamp/road-inner-bottom.svg"/></tile>
 <tile id="8"><image width="136" height="136" source="../art/land/swamp/road-top-2.svg"/></tile>
 <tile id="9"><image width="136" height="136" source="../art/land/swamp/road-bottom-2.svg"/></tile>
 <tile id="10"><image width="136" height="136" source="../art/land/swamp/road-top-3.svg"/></tile>
 <tile id="11"><image width="136" height="136" source="../art/land/swamp/road-bottom-3.svg"/></tile>
 <tile id="12"><image width="136" height="136" source="../art/land/swamp/pool-full.svg"/></tile>
 <tile id="13"><image width="136" height="136" source="../art/land/swamp/pool-top.svg"/></tile>
 <tile id="14"><image width="136" height="136" source="../art/land/swamp/pool-bottom.svg"/></tile>
 <tile id="15"><image width="136" height="136" source="../art/land/swamp/pool-side.svg"/></tile>
 <tile id="16"><image width="136" height="136" source="../art/land/swamp/pool-corner-top.svg"/></tile>
 <tile id="17"><image width="136" height="136" source="../art/land/swamp/pool-corner-bottom.svg"/></tile>
 <tile id="18"><image width="136" height="136" source="../art/land/swamp/pool-inner-top.svg"/></tile>
 <tile id="19"><image width="136" height="136" source="../art/land/swamp/pool-inner-bottom.svg"/></tile>
 <tile id="20"><image width="384" height="256" source="../art/land/swamp/patch-light.svg"/></tile>
 <tile id="21"><image width="384" height="256" source="../art/land/swamp/patch-dark.svg"/></tile>
 <tile id="22"><image width="128" height="128" source="../art/land/swamp/mark-pebbles.svg"/></tile>
 <tile id="23"><image width="128" height="128" source="../art/land/swamp/mark-specks.svg"/></tile>
 <tile id="24"><image width="128" height="128" source="../art/land/swamp/mark-flagstones.svg"/></tile>
 <tile id="25"><image width="128" height="128" source="../art/land/swamp/ripple.svg"/></tile>
 <tile id="26"><image width="128" height="128" source="../art/land/swamp/lily.svg"/></tile>
 <tile id="27"><image width="128" height="128" source="../art/land/swamp/sedge.svg"/></tile>
 <tile id="28"><image width="128" height="128" source="../art/land/swamp/puddle.svg"/></tile>
 <tile id="29"><image width="128" height="128" source="../art/land/swamp/fireflies.svg"/></tile>
 <tile id="30"><image width="128" height="128" source="../art/land/swamp/moss.svg"/></tile>
 <tile id="31"><image width="256" height="288" source="../art/land/swamp/willow.svg"/></tile>
 <tile id="32"><image width="192" height="256" source="../art/land/swamp/dead-tree.svg"/></tile>
 <tile id="33"><image width="224" height="224" source="../art/land/swamp/giant-shroom.svg"/></tile>
 <tile id="34"><image width="128" height="128" source="../art/land/swamp/glowcaps.svg"/></tile>
 <tile id="35"><image width="128" height="160" source="../art/land/swamp/reeds.svg"/></tile>
 <tile id="36"><image width="128" height="128" source="../art/land/swamp/thicket.svg"/></tile>
 <tile id="37"><image width="128" height="128" source="../art/land/swamp/rock.svg"/></tile>
 <tile id="38"><image width="256" height="160" source="../art/land/swamp/boulders.svg"/></tile>
 <tile id="39"><image width="256" height="128" source="../art/land/swamp/log.svg"/></tile>
 <tile id="40"><image width="128" height="128" source="../art/land/swamp/gravestone.svg"/></tile>
 <tile id="41"><image width="288" height="320" source="../art/land/swamp/hut.svg"/></tile>
 <tile id="42"><image width="512" height="384" source="../art/land/swamp/lair.svg"/></tile>
</tileset>
