// Writes resources/htmldata/elements.tsv from the npm packages html-tag-names,
// html-element-attributes and html-void-elements, and entities.tsv from character-entities and
// character-entities-legacy (all MIT), and copies their licences.
// Usage: (cd a scratch folder && npm install html-tag-names@2.1.0 html-element-attributes@3.5.0 \
//        html-void-elements@3.0.0 character-entities@2.0.2 character-entities-legacy@3.0.0) \
//        && node scripts/update_html_data.mjs SCRATCH
import {copyFileSync, writeFileSync} from 'node:fs';
import {join} from 'node:path';
import {pathToFileURL} from 'node:url';

const scratch = process.argv[2];
const load = (name) => import(pathToFileURL(join(scratch, 'node_modules', name, 'index.js')));
const {htmlTagNames} = await load('html-tag-names');
const {htmlElementAttributes} = await load('html-element-attributes');
const {htmlVoidElements} = await load('html-void-elements');
const {characterEntities} = await load('character-entities');
const {characterEntitiesLegacy} = await load('character-entities-legacy');

// Attributes of other specifications that browsers implement on HTML elements.
const supplements = {
    input: ['capture'],                                   // HTML Media Capture
    audio: ['disableremoteplayback'],                     // Remote Playback API
    video: ['disablepictureinpicture', 'disableremoteplayback'], // Picture-in-Picture
};

const out = join(import.meta.dirname, '..', 'resources', 'htmldata');
const names = [...new Set([...htmlTagNames, ...Object.keys(htmlElementAttributes)])].sort();
const lines = names.map((name) => {
    const kind = name === '*' ? 'global' : htmlVoidElements.includes(name) ? 'void' : 'normal';
    const attributes = [...(htmlElementAttributes[name] ?? []), ...(supplements[name] ?? [])];
    return [name, kind, attributes.sort().join(' ')].join('\t');
});
writeFileSync(join(out, 'elements.tsv'), lines.join('\n') + '\n');
const entities = Object.keys(characterEntities).sort().map(
    (name) => (characterEntitiesLegacy.includes(name) ? `${name}\tlegacy` : name));
writeFileSync(join(out, 'entities.tsv'), entities.join('\n') + '\n');
for (const name of ['html-tag-names', 'html-element-attributes', 'html-void-elements',
                    'character-entities', 'character-entities-legacy'])
    copyFileSync(join(scratch, 'node_modules', name, 'license'), join(out, `LICENSE-${name}`));
