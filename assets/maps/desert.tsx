<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="desert" tilewidth="512" tileheight="384" tilecount="42" columns="0">
 <tileoffset x="-4" y="4"/>
 <tile id="0"><image width="136" height="136" source="../art/land/desert/road-full.svg"/></tile>
 <tile id="1"><image width="136" height="136" source="../art/land/desert/road-top.svg"/></tile>
 <tile id="2"><image width="136" height="136" source="../art/land/desert/road-bottom.svg"/></tile>
 <tile id="3"><image width="136" height="136" source="../art/land/desert/road-side.svg"/></tile>
 <tile id="4"><image width="136" height="136" source="../art/land/desert/road-corner-top.svg"/></tile>
 <tile id="5"><image width="136" height="136" source="../art/land/desert/road-corner-bottom.svg"/></tile>
 <tile id="6"><image width="136" height="136" source="../art/land/desert/road-inner-top.svg"/></tile>
 <tile id="7"><image width="136" height="136" source="../art/land/desert/road-inner-bottom.svg"/></tile>
 <tile id="8"><image width="136" height="136" source="../art/land/desert/road-top-2.svg"/></tile>
 <tile id="9"><image width="136" height="136" source="../art/land/desert/road-bottom-2.svg"/></tile>
 <tile id="10"><image width="136" height="136" source="../art/land/desert/road-top-3.svg"/></tile>
 <tile id="11"><image width="136" height="136" source="../art/land/desert/road-bottom-3.svg"/></tile>
 <tile id="12"><image width="136" height="136" source="../art/land/desert/pool-full.svg"/></tile>
 <tile id="13"><image width="136" height="136" source="../art/land/desert/pool-top.svg"/></tile>
 <tile id="14"><image width="136" height="136" source="../art/land/desert/pool-bottom.svg"/></tile>
 <tile id="15"><image width="136" height="136" source="../art/land/desert/pool-side.svg"/></tile>
 <tile id="16"><image width="136" height="136" source="../art/land/desert/pool-corner-top.svg"/></tile>
 <tile id="17"><image width="136" height="136" source="../art/land/desert/pool-corner-bottom.svg"/></tile>
 <tile id="18"><image width="136" height="136" source="../art/land/desert/pool-inner-top.svg"/></tile>
 <tile id="19"><image width="136" height="136" source="../art/land/desert/pool-inner-bottom.svg"/></tile>
 <tile id="20"><image width="384" height="256" source="../art/land/desert/patch-light.svg"/></tile>
 <tile id="21"><image width="384" height="256" source="../art/land/desert/patch-dark.svg"/></tile>
 <tile id="22"><image width="128" height="128" source="../art/land/desert/mark-pebbles.svg"/></tile>
 <tile id="23"><image width="128" height="128" source="../art/land/desert/mark-specks.svg"/></tile>
 <tile id="24"><image width="128" height="128" source="../art/land/desert/mark-flagstones.svg"/></tile>
 <tile id="25"><image width="128" height="128" source="../art/land/desert/ripple.svg"/></tile>
 <tile id="26"><image width="256" height="128" source="../art/land/desert/dune.svg"/></tile>
 <tile id="27"><image width="128" height="128" source="../art/land/desert/dry-grass.svg"/></tile>
 <tile id="28"><image width="128" height="128" source="../art/land/desert/gravel.svg"/></tile>
 <tile id="29"><image width="128" height="128" source="../art/land/desert/bone.svg"/></tile>
 <tile id="30"><image width="192" height="256" source="../art/land/desert/saguaro.svg"/></tile>
 <tile id="31"><image width="128" height="128" source="../art/land/desert/barrel-cactus.svg"/></tile>
 <tile id="32"><image width="256" height="288" source="../art/land/desert/palm.svg"/></tile>
 <tile id="33"><image width="128" height="128" source="../art/land/desert/rock.svg"/></tile>
 <tile id="34"><image width="256" height="160" source="../art/land/desert/boulders.svg"/></tile>
 <tile id="35"><image width="256" height="160" source="../art/land/desert/ribs.svg"/></tile>
 <tile id="36"><image width="256" height="256" source="../art/land/desert/mesa.svg"/></tile>
 <tile id="37"><image width="128" height="256" source="../art/land/desert/column.svg"/></tile>
 <tile id="38"><image width="128" height="256" source="../art/land/desert/obelisk.svg"/></tile>
 <tile id="39"><image width="128" height="128" source="../art/land/desert/urns.svg"/></tile>
 <tile id="40"><image width="320" height="224" source="../art/land/desert/tent.svg"/></tile>
 <tile id="41"><image width="512" height="384" source="../art/land/desert/lair.svg"/></tile>
</tileset>
